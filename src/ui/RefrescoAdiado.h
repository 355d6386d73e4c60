#pragma once
// A view that follows the design is refreshed once per turn of the event
// loop, however many changes that turn brings (a drag moves many objects,
// an open touches every control): requests are folded into one queued call.

#include <QObject>

#include <functional>
#include <utility>

namespace tavro {

class RefrescoAdiado {
public:
    /// `dono` is the view; the queued call is dropped with it.
    RefrescoAdiado(QObject& dono, std::function<void()> refresca)
        : dono_(dono), refresca_(std::move(refresca)) {}

    /// Refreshes at the next turn of the loop, unless that is already asked.
    void Pede() {
        if (pendente_) return;
        pendente_ = true;
        QMetaObject::invokeMethod(
            &dono_,
            [this] {
                pendente_ = false;
                refresca_();
            },
            Qt::QueuedConnection);
    }

private:
    QObject& dono_;
    std::function<void()> refresca_;
    bool pendente_ = false;
};

} // namespace tavro
