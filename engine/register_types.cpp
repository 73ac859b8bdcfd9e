/*
 * Adds the engine's component classes to the registry passed in, a group at a time.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/ui.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    // The collider classes have no include of their own here; they arrive through one of the
    // headers above.
    types.Add<SphereCollider, BoxCollider, CapsuleCollider, CharacterController, NavSurface, NavAgent>();
    types.Add<Animator, ParticleSystem, AudioSource>();
    types.Add<Camera, SortingGroup, SpriteRenderer, WorldText>();
    types.Add<Canvas, CanvasScaler, CanvasGroup, RectTransform, Layout, Image, Text>();
    // This `Slider` is a different class from the one in slide.cpp, which an unnamed namespace
    // keeps private to that file.
    types.Add<Button, Toggle, Slider, TextInput, ScrollView>();
}

}  // namespace Engine
