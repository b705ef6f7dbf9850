/*
 * Keeps the two records of ownership in step: the owner name and flag on a deed, and the deed list
 * of a unit. Adding and removing change both sides together, and a transfer is a removal followed
 * by an addition, with the money moved last. Ownership is decided by comparing names.
 */
#include "game/prototype/PropertyManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace aqar {

void PropertyManager::Awake() {
    // Deeds start every game unowned and without an addon.
    for (const auto& p : properties) {
        p->isOwned = false;
        p->owner.clear();
        p->addon = Addon::NONE;
    }
}

bool PropertyManager::IsColorOwned(const Unit& unit, Property_Color color) const {
    return std::all_of(properties.begin(), properties.end(), [&](const auto& p) {
        // Deeds of other colours pass, so one deed of this colour in other hands is enough to
        // fail.
        return p->color != color || IsPropertyOwnedBy(unit, *p);
    });
}

bool PropertyManager::IsPropertyOwnedBy(const Unit& unit, const TwoDProperty& property) const {
    return property.owner == unit.unitName;
}

std::optional<PropertyManager::UpgradeStep> PropertyManager::NextStep(const TwoDProperty& p) {
    switch (p.addon) {
        case Addon::NONE:
            return UpgradeStep{Addon::GARAGE, p.garegePrice, p.garageRent};
        case Addon::GARAGE:
            return UpgradeStep{Addon::LOUNGE, p.loungePrice, p.loungeRent};
        case Addon::LOUNGE:
            return UpgradeStep{Addon::MARKET, p.marketPrice, p.marketRent};
        case Addon::MARKET:
            break;
    }
    return std::nullopt;
}

void PropertyManager::Upgrade(Unit& unit, TwoDProperty& property) {
    if (!IsColorOwned(unit, property.color)) {
        engine::Log::Info("You don't own all the properties of this color");
        return;
    }
    const std::optional<UpgradeStep> step = NextStep(property);
    if (!step) {
        engine::Log::Info("You cannot upgrade further");
        return;
    }
    // A price equal to the balance is refused, since paying it would leave 0 and lose the game.
    if (step->price >= unit.balance) {
        engine::Log::Info("You don't have engouh balance to upgrade");
        return;
    }
    unit.balance -= step->price;
    property.addon = step->next;
    // The new rent replaces the old one; it is not added to it.
    property.rent = step->rent;
}

void PropertyManager::AddProperty(Unit& unit, const std::shared_ptr<TwoDProperty>& property) {
    if (!property) return;
    unit.properties.push_back(property);
    property->owner = unit.unitName;
    property->isOwned = true;
}

void PropertyManager::RemoveProperty(Unit& unit, TwoDProperty& property) {
    // Keeps a call for the wrong unit from clearing another player's ownership.
    if (!property.isOwned || property.owner != unit.unitName) return;
    std::erase_if(unit.properties, [&](const auto& p) { return p.get() == &property; });
    property.isOwned = false;
    property.owner.clear();
}

void PropertyManager::TransferProperty(Unit& seller, Unit* buyer, std::int32_t price,
                                       const std::shared_ptr<TwoDProperty>& property,
                                       bool isReturning) {
    if (!property) return;
    if (price == 0) {
        if (isReturning) {
            RemoveProperty(seller, *property);
            engine::Log::Info("Couldn't sell this property, returning to the bank");
        } else {
            engine::Log::Info("Couldn't sell this property, returning to seller");
        }
        return;
    }
    if (!buyer) {
        engine::Log::Warning("An auction ended with a price but no buyer; nothing changes hands");
        return;
    }
    // Removal must come first: AddProperty rewrites the owner, after which RemoveProperty would
    // refuse and the seller's list would keep the deed. The pointer passed in must not be an
    // element of that list, which is erased from here.
    RemoveProperty(seller, *property);
    AddProperty(*buyer, property);
    buyer->balance -= price;
    // At a price of 150 the buyer always pays 150, but a seller whose deeds are being returned
    // receives nothing.
    if (!isReturning) seller.balance += price;
}

std::shared_ptr<TwoDProperty> PropertyManager::GetPropertyByName(std::string_view name) const {
    for (const auto& p : properties)
        if (p->propertyName == name) return p;
    return nullptr;
}

}  // namespace aqar
