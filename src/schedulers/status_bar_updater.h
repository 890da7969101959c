#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace halvane {

class CpuUsageSampler;

// The status-bar updater: once a second for the whole life of the program it writes
// the date, the time and the CPU load into the main window's status bar, and keeps the load
// for the CPU-idle timer.
class StatusBarUpdater {
  public:
    using PanelWriter = std::function<void(int panel, const QString& text)>;
    using Clock = std::function<QDateTime()>;

    static constexpr int kDatePanel = 1;
    static constexpr int kTimePanel = 3;
    static constexpr int kLoadPanel = 5;

    // The load panel's text when the load cannot be read: "n/a", translated.
    static QString unreadableLoadText();

    // `sampler` may be null: the load is then never known.
    StatusBarUpdater(CpuUsageSampler* sampler, PanelWriter writePanel,
                     Clock now = &QDateTime::currentDateTime, QLocale locale = QLocale());

    // While this says the panels cannot be seen (the main window is hidden), a tick measures the
    // load and writes nothing: texts nobody sees cost a hidden program most of its idle time.
    // Unset, the panels count as seen.
    void setPanelsShown(std::function<bool()> panelsShown);

    // One tick of the status timer. A failure ends the update quietly; what was written stays,
    // except that the load panel says "n/a" while the load has never been read (see
    // loadUnreadable()).
    void tick();
    // When ticks went by unwritten, writes the date, the time and the latest load at once (the
    // panels come into view), without taking a sample.
    void catchUp();

    // currentCpuLoad: the load in whole percent, 0..100, that the latest update measured.
    // Nothing before the first measurement, and after an update that could not measure it: a
    // load kept from an older update would let the CPU-idle timer fire on a stale reading.
    std::optional<int> currentCpuLoad() const { return load_; }
    // Whether the system gives no processor load here: every measurement so far has failed.
    bool loadUnreadable() const { return !measuredOnce_ && failed_; }
    // The processor line of the last instance (what the original kept in its memo MInfo).
    const QString& processorLine() const { return processorLine_; }

  private:
    void writeDateAndTime();
    QString timeText(QTime time) const;
    void writeLoad();
    void measureLoad();

    CpuUsageSampler* sampler_;
    PanelWriter writePanel_;
    std::function<bool()> panelsShown_;
    Clock now_;
    QLocale locale_;
    QString timeFormat_;
    bool digitalClock_;  // the format is "HH:mm:ss" and the locale writes Latin digits
    QDate date_;         // the date dateText_ shows
    QString dateText_;
    QString processorLine_;
    std::optional<int> load_;
    bool behind_ = false;  // a tick wrote nothing since the panels were last written
    bool measuredOnce_ = false;
    bool failed_ = false;  // the latest measurement failed
};

// "CPU #%d - %5.2f%%" with the instance and its usage (1.0 meaning fully busy) in percent.
QString processorLineText(int index, double usage);

// The load a processor line stands for: 100 when its number is above 98.00, otherwise the
// whole percent before the decimal point, and never below 0. Nothing when the line holds no
// number.
std::optional<int> loadFromProcessorLine(const QString& line);

}  // namespace halvane
