#include "schedulers/status_bar_updater.h"

#include <cmath>
#include <exception>

#include "schedulers/cpu_usage_sampler.h"
#include "widgets/shown_time.h"

namespace halvane {

StatusBarUpdater::StatusBarUpdater(CpuUsageSampler* sampler, PanelWriter writePanel, Clock now,
                                   QLocale locale)
    : sampler_(sampler),
      writePanel_(std::move(writePanel)),
      now_(std::move(now)),
      locale_(locale),
      timeFormat_(longTimeFormat(locale_)) {}

void StatusBarUpdater::setPanelsShown(std::function<bool()> panelsShown) {
    panelsShown_ = std::move(panelsShown);
}

void StatusBarUpdater::tick() {
    const bool shown = !panelsShown_ || panelsShown_();
    behind_ = !shown;
    if (shown) {
        writeDateAndTime();
    }
    try {
        measureLoad();
        failed_ = false;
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
    writePanel_(kDatePanel, now.date().toString(QStringLiteral("dd.MM.yyyy")));
    writePanel_(kTimePanel, locale_.toString(now.time(), timeFormat_));
}

void StatusBarUpdater::writeLoad() {
    if (load_) {
        writePanel_(kLoadPanel, QString::number(*load_) + QLatin1Char('%'));
    } else if (loadUnreadable()) {
        writePanel_(kLoadPanel, QStringLiteral("n/a"));
    }
}

void StatusBarUpdater::measureLoad() {
    load_.reset();
    if (sampler_ == nullptr) {
        return;
    }
    sampler_->collect();
    const int count = sampler_->count();
    if (count <= 0) {
        return;
    }
    // Each line replaces the one before: the last instance (the total) is the one that counts.
    for (int i = 0; i < count; ++i) {
        processorLine_ = processorLineText(i, sampler_->usage(i));
    }
    load_ = loadFromProcessorLine(processorLine_);
}

QString processorLineText(int index, double usage) {
    return QString::asprintf("CPU #%d - %5.2f%%", index, usage * 100.0);
}

std::optional<int> loadFromProcessorLine(const QString& line) {
    const qsizetype dash = line.indexOf(QLatin1String(" - "));
    const qsizetype percent = line.lastIndexOf(QLatin1Char('%'));
    if (dash < 0 || percent < dash + 3) {
        return std::nullopt;
    }
    const QString number = line.mid(dash + 3, percent - dash - 3).trimmed();
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || std::isnan(value)) {
        return std::nullopt;
    }
    if (value > 98.0) {
        return 100;
    }
    if (value < 0.0) {
        return 0;
    }
    return number.section(QLatin1Char('.'), 0, 0).toInt();
}

}  // namespace halvane
