#pragma once

#include <string>

#include "content/kit/Kit.h"

namespace cricket::content {

struct NoticeSpec {
    std::string title;
    /// An SVG resource, to the left of the words.
    std::string picture;
    std::string headline;
    std::string text;
};

/// A dialog with a picture and a few lines. Returns the strip for its buttons.
Widget& addNotice(Widget& parent, const NoticeSpec& spec);

/// Button `index` of a notice's `count`.
Button& addNoticeButton(Widget& strip, int index, int count, const kit::ButtonSpec& spec);

}  // namespace cricket::content
