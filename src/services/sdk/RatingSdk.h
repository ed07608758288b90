/*
 * An interface for counting custom events and showing the rating prompt when due.
 */
#pragma once

namespace cricket {

class RatingSdk {
public:
    virtual ~RatingSdk() = default;

    virtual void countCustomEvent() = 0;
    virtual void showIfDue() = 0;
};

}  // namespace cricket
