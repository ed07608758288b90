#pragma once

namespace cricket {

class Image;
class Label;
class Panel;
struct TeamInfo;

/// A team's crest and name, perhaps on a plate in its colour.
struct TeamBadge {
    Image& flag;
    Label& name;
    Panel* plate = nullptr;

    /// In capitals.
    void showName(const TeamInfo& team) const;
    void showAbbreviation(const TeamInfo& team) const;
};

}  // namespace cricket
