#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

// What a person can see of the screen, by the widgets' names.
namespace cricket::autoplay {

inline bool shown(std::string_view widgetName) {
    return ui().findShown(widgetName) != nullptr;
}

inline bool pressable(std::string_view buttonName) {
    return ui().pressableButton(buttonName) != nullptr;
}

/// Empty when the label isn't shown.
inline std::string textOf(std::string_view labelName) {
    const auto* label = dynamic_cast<const Label*>(ui().findShown(labelName));
    return label ? label->text() : "";
}

}  // namespace cricket::autoplay
