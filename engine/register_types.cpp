#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type_registry.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SphereCollider, BoxCollider, CapsuleCollider, CharacterController, NavSurface, NavAgent>();
    types.Add<Animator, ParticleSystem, AudioSource>();
}

}  // namespace Engine
