#pragma once

#include <functional>
#include <memory>

namespace cricket {

using Action = std::function<void()>;

/// Base of whatever a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool alive() const { return *alive_; }

protected:
    ~Tracked() { expire(); }
    /// Handles read as null from now on, though the memory may last to the end of the step.
    void expire() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer that owns nothing and reads as null once its target is destroyed. For the main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace cricket
