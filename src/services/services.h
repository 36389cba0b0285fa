// Where the game finds the platform's services. Each is provided by an object of the running scene, so
// answers that are still on their way end with the scene that asked. A port provides its own objects in
// place of those in local/.
#pragma once

#include "engine/scene/handle.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace services {

template <class Service>
struct Provider {
    static inline Service* service = nullptr;
    static inline engine::ObjectId owner;
};

/// `provider` serves until it is destroyed or another takes its place.
template <class Service, class Object>
void provide(Object& provider) {
    Provider<Service>::service = &provider;
    Provider<Service>::owner = provider.objectId();
}

/// `services::use<Billing>().BuyOnce(id)`. Throws when the scene provides none.
template <class Service>
Service& use() {
    if (!Provider<Service>::owner.alive()) {
        throw std::logic_error(std::string("the scene provides no ") + typeid(Service).name());
    }
    return *Provider<Service>::service;
}

} // namespace services
