#pragma once

namespace cricket {

/// Throws away the selected mode's tournament, once the user has confirmed it.
struct InCompleteMatchTwo {
    InCompleteMatchTwo() = delete;

    static void showMe();
    /// Deletes the progress and the saved match, and opens the mode's first page.
    static void YesButton();
};

}  // namespace cricket
