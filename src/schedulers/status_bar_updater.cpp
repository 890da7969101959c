/*
 * Each tick writes the date and time panels while they are shown, then samples the load and writes
 * the load panel. The load is parsed back out of the last instance's text line, so the panel shows
 * whole percents cut from the two-decimal text. Ticks while hidden set behind_, and catchUp() then
 * writes the date, the time and the kept load without sampling. failed_ and measuredOnce_ together
 * decide whether the load panel says "n/a" or keeps its text.
 */
#include "schedulers/status_bar_updater.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include <QCoreApplication>

#include "schedulers/cpu_usage_sampler.h"
#include "widgets/shown_time.h"

namespace halvane {

StatusBarUpdater::StatusBarUpdater(CpuUsageSampler* sampler, PanelWriter writePanel, Clock now,
                                   QLocale locale)
    : sampler_(sampler),
      writePanel_(std::move(writePanel)),
      now_(std::move(now)),
      locale_(locale),
      timeFormat_(longTimeFormat(locale_)),
      digitalClock_(timeFormat_ == QLatin1String("HH:mm:ss") &&
                    locale_.zeroDigit() == QLatin1String("0")) {}

void StatusBarUpdater::setPanelsShown(std::function<bool()> panelsShown) {
    panelsShown_ = std::move(panelsShown);
}

void StatusBarUpdater::tick() {
    // With no callback set, the panels count as shown.
    const bool shown = !panelsShown_ || panelsShown_();
    behind_ = !shown;
    if (shown) {
        writeDateAndTime();
    }
    try {
        measureLoad();
        failed_ = false;
        // This turns true only on a tick that produced a value; a null sampler or a zero count
        // leaves it false without setting failed_.
        measuredOnce_ = measuredOnce_ || load_.has_value();
    } catch (const std::exception&) {
        // The sampler failed: the panel keeps its last text, and the load is unknown.
        load_.reset();
        failed_ = true;
    }
    if (shown) {
        writeLoad();
    }
}

void StatusBarUpdater::catchUp() {
    if (!behind_) {
        return;
    }
    behind_ = false;
    writeDateAndTime();
    writeLoad();
}

void StatusBarUpdater::writeDateAndTime() {
    const QDateTime now = now_();
    if (now.date() != date_) {  // the date's text is made once a day
        date_ = now.date();
        dateText_ = date_.toString(QStringLiteral("dd.MM.yyyy"));
    }
    writePanel_(kDatePanel, dateText_);
    writePanel_(kTimePanel, timeText(now.time()));
}

QString StatusBarUpdater::timeText(QTime time) const {
    // Invalid times and any other format or digit set go through the locale; on the fast path,
    // 9:05:07 becomes "09:05:07".
    if (!digitalClock_ || !time.isValid()) {
        return locale_.toString(time, timeFormat_);
    }
    // "HH:mm:ss" in Latin digits, the most common long time format, without parsing the format
    // every second.
    const auto two = [](char* at, int value) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
    };
    // The colons sit at positions 2 and 5; the zero slots are all overwritten below.
    char text[8] = {0, 0, ':', 0, 0, ':', 0, 0};
    two(text, time.hour());
    two(text + 3, time.minute());
    two(text + 6, time.second());
    return QString::fromLatin1(text, 8);
}

void StatusBarUpdater::writeLoad() {
    // With no load and no "n/a" case, nothing is written and the panel keeps its previous text.
    if (load_) {
        writePanel_(kLoadPanel, QString::number(*load_) + QLatin1Char('%'));
    } else if (loadUnreadable()) {
        writePanel_(kLoadPanel, unreadableLoadText());
    }
}

void StatusBarUpdater::measureLoad() {
    // Reset first, so an early return or a throw leaves the load unknown rather than stale.
    load_.reset();
    if (sampler_ == nullptr) {
        return;
    }
    sampler_->collect();
    const int count = sampler_->count();
    if (count <= 0) {
        return;
    }
    // Each instance's line replaces the one before, so only the last one read is written: the
    // last instance (the total) when every instance could be read.
    int read = -1;
    double usage = 0.0;
    // If usage() throws partway, the line of the last instance that did read is still kept before
    // rethrowing; when instance 0 fails, read stays -1 and processorLine_ is left as it was.
    try {
        for (int i = 0; i < count; ++i) {
            usage = sampler_->usage(i);
            read = i;
        }
    } catch (...) {
        if (read >= 0) {
            processorLine_ = processorLineText(read, usage);
        }
        throw;
    }
    processorLine_ = processorLineText(read, usage);
    load_ = loadFromProcessorLine(processorLine_);
}

QString StatusBarUpdater::unreadableLoadText() {
    return QCoreApplication::translate("StatusBar", "n/a",
                                       "the CPU load panel when the load cannot be read");
}

QString processorLineText(int index, double usage) {
    char line[64];
    // Example: index 2 with usage 0.4567 gives "CPU #2 - 45.67%".
    const int length = std::snprintf(line, sizeof line, "CPU #%d - %5.2f%%", index, usage * 100.0);
    // snprintf returns the untruncated length, or a negative value on error; the clamp keeps the
    // read inside the buffer.
    return QString::fromLatin1(line, std::clamp(length, 0, static_cast<int>(sizeof line) - 1));
}

std::optional<int> loadFromProcessorLine(const QString& line) {
    const qsizetype dash = line.indexOf(QLatin1String(" - "));
    const qsizetype percent = line.lastIndexOf(QLatin1Char('%'));
    // The percent sign must come after the " - " separator, or there is no number between them.
    if (dash < 0 || percent < dash + 3) {
        return std::nullopt;
    }
    const QString number = line.mid(dash + 3, percent - dash - 3).trimmed();
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || std::isnan(value)) {
        return std::nullopt;
    }
    // Example: "99.50" gives 100, while "45.67" gives 45, taken from the text before the dot
    // rather than rounded.
    if (value > 98.0) {
        return 100;
    }
    if (value < 0.0) {
        return 0;
    }
    return number.section(QLatin1Char('.'), 0, 0).toInt();
}

}  // namespace halvane
