#pragma once
// Drives the physics timer from the Qt event loop: each tick posts the next
// one as a zero-time event, so the world steps as fast as the loop allows
// while input and paints still get through; a 1 ms timer takes over when
// ticks come too fast.

#include "physics/MSTimer.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <string>

class QTimer;

namespace tavro::ui {

class PhysicsDriver : public QObject, private TASAPHost {
    Q_OBJECT
public:
    /// `showError` receives the text of an error raised inside a tick.
    PhysicsDriver(TMSTimer& timer, std::function<void(const std::string&)> showError,
                  QObject* parent = nullptr);
    ~PhysicsDriver() override;

private:
    void PostTick() override;
    void StartFallbackTimer() override;
    void KillFallbackTimer() override;
    bool ApplicationTerminating() const override;
    void ShowException(const std::string& text) override;

    TASAPHandler handler_;
    QTimer* fallback_;
    QElapsedTimer clock_;
    std::function<void(const std::string&)> showError_;
};

} // namespace tavro::ui
