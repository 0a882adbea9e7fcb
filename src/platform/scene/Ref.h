#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform {

/// Base of whatever can be pointed at by a `Ref`, or own listeners, timers and tweens that end with it.
class Object {
public:
    /// Outlives its object for as long as a `Ref` needs to know that the object is gone.
    struct Life {
        uint32_t holders = 1;
        bool isAlive = true;
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return !life->isAlive; }

protected:
    /// Makes every `Ref` to this object test false ahead of its destructor.
    void MarkDestroyed() { life->isAlive = false; }

private:
    template <class T>
    friend class Ref;

    static void Release(Life* life);
    [[noreturn]] static void ThrowMissing();

    Life* life = new Life;
};

/// A weak handle: it tests false once its target is destroyed, and throws when used then.
/// Declaring, copying and testing one needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer object)
        : Ref(object, object ? static_cast<const Object*>(object)->life : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : Ref(other.target, other.life) {}
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}
    ~Ref() {
        if (life) Object::Release(life);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }

    /// The target, or null when there is none or it is gone.
    T* Get() const { return life && life->isAlive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life || !life->isAlive) Object::ThrowMissing();
        return target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, Object::Life* life) : target(target), life(life) {
        if (life) ++life->holders;
    }

    T* target = nullptr;
    Object::Life* life = nullptr;
};

}  // namespace platform
