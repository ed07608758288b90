/*
 * Builds a dialog from a NoticeSpec, with the picture in a fixed square on the left and the
 * headline and text in a group beside it. The caller gets back the dialog's button strip and fills
 * it through addNoticeButton.
 */
#include "content/services/Notice.h"

namespace cricket::content {

using namespace theme;

Widget& addNotice(Widget& parent, const NoticeSpec& spec) {
    constexpr float kPictureSide = 150;
    constexpr float kHeadlineHeight = 52;
    constexpr float kLineHeight = 28;
    constexpr float kLettersPerLine = 44;

    // The height is estimated from the text's byte count, never below three lines: 190 bytes give
    // ceil(190 / 44) = 5 lines, so the dialog is 240 + 5 * 28 = 380 high.
    const float lines = std::max(3.F, std::ceil(static_cast<float>(spec.text.size()) / kLettersPerLine));
    const kit::Dialog dialog = kit::dialog(parent, {780, 240 + lines * kLineHeight}, spec.title);
    kit::picture(dialog.body, pinned(anchor::kLeft, {0, 0}, Vec2{kPictureSide}), spec.picture);
    Widget& words = kit::group(dialog.body, stretched(kPictureSide + 32, 20, 0, 0));
    kit::label(words, alongTop(kHeadlineHeight), spec.headline, display(42, kText, Align::Left));
    kit::label(words, stretched(0, kHeadlineHeight, 0, 0), spec.text, paragraph(21, Align::Left)).style.verticalAlign =
        VerticalAlign::Top;
    return dialog.buttons;
}

Button& addNoticeButton(Widget& strip, int index, int count, const kit::ButtonSpec& spec) {
    return kit::button(strip, kit::inRow(index, count, {280, kButtonHeight}), spec);
}

}  // namespace cricket::content
