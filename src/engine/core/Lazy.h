#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace cricket {

/// A value made on first use, so that a game without a renderer never pays for its meshes.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

    const T& get() const {
        if (!value_) value_ = make_();
        return *value_;
    }

private:
    std::function<T()> make_;
    mutable std::optional<T> value_;
};

}  // namespace cricket
