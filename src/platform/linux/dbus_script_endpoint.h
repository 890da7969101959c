#pragma once

#include <QDBusConnection>
#include <QObject>

#include <memory>

#include "platform/script_line.h"

namespace halvane::platform {

// The scripting interface "org.halvane.Halvane1" at the object "/Halvane", on the connection
// that owns the one-instance name "org.halvane.Halvane" (dist/linux/org.halvane.Halvane1.xml
// describes it). Requests run on the GUI thread, in the event loop.
class DBusScriptEndpoint final : public ScriptEndpoint {
  public:
    static constexpr const char* kObjectPath = "/Halvane";
    static constexpr const char* kInterface = "org.halvane.Halvane1";

    // `serviceName`: the name this connection must own for the interface to be published.
    DBusScriptEndpoint(QDBusConnection bus, QString serviceName);
    ~DBusScriptEndpoint() override;

    // Exports the object, where this connection owns the name (and so is the running instance).
    bool publish(ScriptHandler& handler) override;
    void statusChanged(const ScriptStatus& status, const QStringList& changed) override;
    void fired(const QString& action) override;
    void stopped() override;
    void failed(const QString& action, const QString& reason) override;

  private:
    QDBusConnection bus_;
    QString serviceName_;
    std::unique_ptr<QObject> object_;
    bool exported_ = false;
};

}  // namespace halvane::platform
