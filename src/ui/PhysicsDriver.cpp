/*
 * Serves as the host of a TASAPHandler inside the Qt event loop. The handler asks for ticks, a
 * fallback timer and error display through the overridden methods. Each answer comes back as a
 * HandleMessage call stamped with times from one shared elapsed clock. Ticks are zero-time queued
 * single shots, and the fallback is a repeating 1 ms QTimer.
 */
#include "ui/PhysicsDriver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace tavro::ui {

PhysicsDriver::PhysicsDriver(TMSTimer& timer, std::function<void(const std::string&)> showError,
                             QObject* parent)
    : QObject(parent), handler_(*this), fallback_(new QTimer(this)),
      showError_(std::move(showError)) {
    clock_.start();
    fallback_->setInterval(1);
    connect(fallback_, &QTimer::timeout, this, [this] {
        const qint64 now = clock_.elapsed();
        handler_.HandleMessage(TASAPHandler::Message::FallbackTimer, now, now);
    });
    // The handler is attached to the timer last, once the clock and fallback timer it reaches
    // through this host are set up.
    handler_.SetTimer(&timer);
}

// Detaching in the destructor keeps the timer from reaching a handler that is being destroyed.
PhysicsDriver::~PhysicsDriver() { handler_.SetTimer(nullptr); }

void PhysicsDriver::PostTick() {
    const qint64 posted = clock_.elapsed();
    // The tick is queued behind whatever input and paints are pending.
    QTimer::singleShot(0, this, [this, posted] {
        // Both the posting time and the running time come from the same clock, so their difference
        // is how long the tick waited in the queue.
        handler_.HandleMessage(TASAPHandler::Message::TimerTick, posted, clock_.elapsed());
    });
}

void PhysicsDriver::StartFallbackTimer() { fallback_->start(); }

void PhysicsDriver::KillFallbackTimer() { fallback_->stop(); }

bool PhysicsDriver::ApplicationTerminating() const {
    return QCoreApplication::closingDown();
}

void PhysicsDriver::ShowException(const std::string& text) {
    if (showError_) showError_(text);
}

} // namespace tavro::ui
