/*
 * Bundles references to on-screen widgets; the widgets must outlive either struct, and no
 * reference can be reseated afterwards.
 */
#pragma once

namespace cricket {

class Button;
class Image;
class Label;
class Widget;

struct SkipWidgets {
    Button& SkipBtn;
    Widget& replayBadge;
    Label& ActionTxt;  ///< Inside the badge.
};

struct RebowlWidgets {
    Widget& rvPopup;
    Label& rvPopupText;
    Image& RVFillmeter;
    Button& accept;
    Button& decline;
};

}  // namespace cricket
