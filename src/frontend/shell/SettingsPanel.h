#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GenericSingleton.h"
#include "frontend/shell/Toggle.h"

namespace cricket {

class Label;
class Slider;

/// Music, ambience, volumes and graphics quality, over the main page or the pause menu. Changes are heard at once and
/// stored when the page closes.
class SettingsPanel : public GenericSingleton<SettingsPanel> {
public:
    enum class Sound { Music, Ambience };

    struct QualityChoice {
        Toggle toggle;
        int level;
    };

    struct Widgets {
        Widget& Holder;
        Button& backButton;
        Toggle musicSwitch;
        Toggle ambienceSwitch;
        Slider& BGMSlider;
        Slider& SFXSlider;
        std::vector<QualityChoice> qualities;  ///< Lowest first.
        Label& versionText;
    };

    explicit SettingsPanel(Widgets widgets);

    void showMe();
    void hideMe();

    void soundClicked(Sound sound);
    void ChangeQualitySettings(int level);

private:
    void onStart() override;
    void setSettingsPage();

    Widgets widgets_;
    std::string previousPage_;
};

}  // namespace cricket
