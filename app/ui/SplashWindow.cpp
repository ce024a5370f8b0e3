#include "app/ui/SplashWindow.h"

#include "forms/ui/Layout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

namespace orx::app::ui {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , picture_(QStringLiteral(":/orx/splash.png")) {
    setObjectName(QStringLiteral("TSplashForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kWidth, kHeight);
}

void SplashWindow::showEvent(QShowEvent* event) {
    setFixedSize(kWidth, kHeight);
    forms::ui::centreOnScreen(this);
    QWidget::showEvent(event);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

StartupSequence::StartupSequence(QWidget* splash, QWidget* mainWindow,
                                 std::chrono::milliseconds minimumTime, Clock clock,
                                 QObject* parent)
    : QObject(parent)
    , splash_(splash)
    , mainWindow_(mainWindow)
    , minimumTime_(minimumTime)
    , clock_(std::move(clock))
    , timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &StartupSequence::checkElapsed);
}

void StartupSequence::start() {
    if (splash_) {
        splash_->show();
        splash_->repaint();
    }
    shownAt_ = clock_();
    timer_->start(minimumTime_);
}

void StartupSequence::checkElapsed() {
    if (finished_) {
        return;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - shownAt_);
    if (elapsed < minimumTime_) {
        timer_->start(minimumTime_ - elapsed);
        return;
    }
    finished_ = true;
    if (splash_) {
        splash_->close();
    }
    if (mainWindow_) {
        mainWindow_->show();
    }
    Q_EMIT finished();
}

} // namespace orx::app::ui
