#pragma once

namespace platform {

enum class Reach { None = 0, ByCarrier = 1, ByLocalNetwork = 2 };

/// Whether the device can reach the internet, and how.
class Reachability {
public:
    virtual ~Reachability() = default;

    /// The running application's reachability.
    static Reachability& Instance();

    virtual Reach Current() const = 0;
    bool IsReachable() const { return Current() != Reach::None; }
};

/// Reachable unless set otherwise, so that a machine without a network can play.
class LocalReachability final : public Reachability {
public:
    static LocalReachability& Local();

    Reach Current() const override;
    void SetReach(Reach newReach) { reach = newReach; }

private:
    Reach reach = Reach::ByLocalNetwork;
};

}  // namespace platform
