/*
 * Runs one plot in the scene, from the player stepping into its trigger to the finished building.
 * Entering starts a timer, `Update` fills the charge from it, and a full charge hands the plot to
 * the building service. The service answers through `FinishBuild` or `StopBuild`, and it also
 * decides the lock. Leaving the trigger calls `StopBuild` too, so a charge never carries over to
 * the next visit.
 */
#include "client/meta/buildings/building_item.h"

#include "client/meta/buildings/building_service.h"
#include "client/meta/farm/charge_arc.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"

namespace Code::Meta {

void BuildingItem::Describe(Engine::Schema<BuildingItem>& schema) {
    schema.Field("_index", &BuildingItem::_index)
        .Field("_name", &BuildingItem::_name)
        .Field("_price", &BuildingItem::_price)
        .Field("_isAdsPrice", &BuildingItem::_isAdsPrice)
        .Field("_buildingDuration", &BuildingItem::_buildingDuration)
        .Field("_activeZone", &BuildingItem::_activeZone)
        .Field("_fill", &BuildingItem::_fill)
        .Field("_priceText", &BuildingItem::_priceText)
        .Field("_buildVisual", &BuildingItem::_buildVisual)
        .Field("_buildingContainer", &BuildingItem::_buildingContainer)
        .Field("_adsPriceContainer", &BuildingItem::_adsPriceContainer)
        .Field("_hammerPriceContainer", &BuildingItem::_hammerPriceContainer)
        .Field("_lockContainer", &BuildingItem::_lockContainer)
        .Field("_onStartBuilding", &BuildingItem::_onStartBuilding)
        .Field("_onStopBuilding", &BuildingItem::_onStopBuilding)
        .Inject(&BuildingItem::_hammerCurrencyProvider, &BuildingItem::_buildingService);
}

void BuildingItem::OnCreate() {
    // A plot finished before this call keeps its building in view, since `_isBuilt` decides and
    // not a plain false.
    _buildVisual->SetActive(_isBuilt);
    _collider = RequireComponent<Engine::SphereCollider>();
    // The scale is the trigger's diameter: a radius of 1.5 makes the zone 3 units wide.
    _activeZone->GetNode().SetLocalScale(Engine::Vector3(2 * _collider->Radius()));
    _priceText->SetText(std::to_string(_price));
    _defaultPriceColor = _priceText->GetColor();
    _adsPriceContainer->SetActive(_isAdsPrice);
    _hammerPriceContainer->SetActive(!_isAdsPrice);
}

void BuildingItem::OnTriggerEnter(Engine::Collider& /*other*/) {
    // Having exactly the price is enough. A plot paid for with an ad skips the test.
    if (!_isAdsPrice && _price > _hammerCurrencyProvider->Amount()) {
        OnNoStars();
        return;
    }
    _startBuildingTime = GetClock().Time();
    _isBuilding = true;
    _onStartBuilding.Invoke();
}

void BuildingItem::Update() {
    if (_isBuilt) _isBuilding = false;
    if (!_isBuilding) return;

    const float elapsed = GetClock().Time() - _startBuildingTime;
    if (elapsed < _buildingDuration) {
        // With a duration of 3, an elapsed time of 1.5 shows a charge of 0.5.
        ShowCharge(*_fill, elapsed / _buildingDuration);
        return;
    }
    // Cleared before the purchase, which may wait for an ad over many frames; otherwise the next
    // `Update` would start a second one.
    _isBuilding = false;
    _buildingService->BuyBuilding(*this);
}

void BuildingItem::FinishBuild() {
    if (_collider) _collider->SetEnabled(false);
    _buildVisual->SetActive(true);
    _isBuilding = false;
    _isBuilt = true;
    _buildingContainer->SetActive(false);
    _onStopBuilding.Invoke();
}

void BuildingItem::StopBuild() {
    ShowCharge(*_fill, 0);
    _isBuilding = false;
    // Undoes the red that `OnNoStars` may have left when the player entered.
    _priceText->SetColor(_defaultPriceColor);
    _onStopBuilding.Invoke();
}

void BuildingItem::SetLock(bool value) {
    _isLock = value;
    // A built plot shows neither container and keeps its trigger off, whatever the lock says.
    const bool forSale = !_isLock && !_isBuilt;
    _buildingContainer->SetActive(forSale);
    _lockContainer->SetActive(_isLock && !_isBuilt);
    _collider->SetEnabled(forSale);
}

void BuildingItem::OnNoStars() const {
    _priceText->SetColor({1, 0, 0, 1});
}

}  // namespace Code::Meta
