#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>

class QTimer;

namespace orx::app::ui {

// The splash window (TSplashForm): no border or caption, 705 x 482 pixels,
// the splash picture stretched over all of it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    static constexpr int kWidth = 705;
    static constexpr int kHeight = 482;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Start-up after the main window has been created: the splash stays up for
// at least minimumTime while the event loop runs (the window can repaint and
// no processor is kept busy), then it closes and the main window is shown.
class StartupSequence : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kSplashTime{5000};

    StartupSequence(QWidget* splash, QWidget* mainWindow,
                    std::chrono::milliseconds minimumTime = kSplashTime,
                    Clock clock = &std::chrono::steady_clock::now, QObject* parent = nullptr);

    // Shows the splash and starts timing it.
    void start();
    // Closes the splash and shows the main window once the time is up;
    // otherwise waits for the rest of it. The timer calls it.
    void checkElapsed();

    bool isFinished() const { return finished_; }

Q_SIGNALS:
    void finished();

private:
    QPointer<QWidget> splash_;
    QPointer<QWidget> mainWindow_;
    std::chrono::milliseconds minimumTime_;
    Clock clock_;
    std::chrono::steady_clock::time_point shownAt_{};
    QTimer* timer_;
    bool finished_ = false;
};

} // namespace orx::app::ui
