#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace cricket {

/// Base of the components that a scene holds one of and that others reach by type.
template <class T>
class GenericSingleton : public Component {
public:
    /// The first active `T` of the loaded scenes, remembered for as long as it lives; null when there is none.
    static T* instance() {
        static Handle<T> remembered;
        if (!remembered) remembered = scenes().template find<T>();
        return remembered.get();
    }
};

}  // namespace cricket
