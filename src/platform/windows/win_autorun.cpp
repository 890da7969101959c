/*
 * Writes the autorun entry through the injected registry operations: it opens or creates the Run
 * key, stores the program path there as a string value, then closes the key.
 */
#include "platform/windows/win_autorun.h"

#include <QDir>

namespace halvane::platform {

namespace {

const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValueName = QStringLiteral("Halvane Zuri");

}  // namespace

WinAutorun::WinAutorun(RegistryOperations& registry) : registry_(registry) {}

bool WinAutorun::writeEntry(const QString& programPath) {
    const RegistryKey key = registry_.createKey(RegistryRoot::LocalMachine, kRunKey, kKeyAllAccess);
    if (key == 0) {
        return false;
    }
    // Qt gives paths with forward slashes; the Run key wants the Windows spelling.
    QByteArray data = QDir::toNativeSeparators(programPath).toLocal8Bit();
    // REG_SZ data counts its terminating null, and toLocal8Bit leaves it out, so one is appended
    // by hand.
    data.append('\0');
    const bool written = registry_.setValue(key, kValueName, RegistryType::String, data);
    registry_.closeKey(key);
    return written;
}

}  // namespace halvane::platform
