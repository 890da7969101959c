/*
 * Implements RegistryOperations over the Win32 ANSI registry calls, mapping RegistryRoot to the
 * predefined HKEYs and passing open keys around as RegistryKey integers that are HKEY casts.
 * Opening and creating return 0 on any failure; queries and sets report success as a bool, and
 * closeKey ignores 0. Reading a value takes two steps, the size first and then the data, and
 * retries when the value grows in between.
 */
#include "platform/windows/win_registry.h"

#include <windows.h>

namespace halvane::platform {

namespace {

// The predefined keys are sign-extended handle values on 64-bit Windows, so they are taken from
// <windows.h> rather than built from RegistryRoot's number.
HKEY rootHandle(RegistryRoot root) {
    // A RegistryRoot outside these cases falls past the switch to nullptr, which openKey and
    // createKey turn into 0.
    switch (root) {
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine:
            return HKEY_LOCAL_MACHINE;
    }
    return nullptr;
}

HKEY handleOf(RegistryKey key) {
    return reinterpret_cast<HKEY>(key);
}

RegistryKey keyOf(HKEY handle) {
    return reinterpret_cast<RegistryKey>(handle);
}

}  // namespace

RegistryKey WinRegistry::openKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const HKEY parent = rootHandle(root);
    if (parent == nullptr) {
        return 0;
    }
    HKEY opened = nullptr;
    // constData points into subKey, so the converted path has to stay alive across the call.
    const QByteArray subKey = path.toLocal8Bit();
    // Every error code, a missing key included, becomes 0; the caller gets no code.
    if (RegOpenKeyExA(parent, subKey.constData(), 0, static_cast<REGSAM>(access), &opened) !=
        ERROR_SUCCESS) {
        return 0;
    }
    return keyOf(opened);
}

RegistryKey WinRegistry::createKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const HKEY parent = rootHandle(root);
    if (parent == nullptr) {
        return 0;
    }
    HKEY created = nullptr;
    const QByteArray subKey = path.toLocal8Bit();
    // REG_OPTION_NON_VOLATILE keeps the key across restarts; the disposition pointer is null, so
    // an existing key is opened just like a new one.
    if (RegCreateKeyExA(parent, subKey.constData(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        static_cast<REGSAM>(access), nullptr, &created, nullptr) != ERROR_SUCCESS) {
        return 0;
    }
    return keyOf(created);
}

bool WinRegistry::queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                                 std::uint32_t& size) {
    const QByteArray valueName = name.toLocal8Bit();
    DWORD valueType = REG_NONE;
    DWORD valueSize = 0;
    // With a null data pointer the call only fills in the type and the byte size.
    if (RegQueryValueExA(handleOf(key), valueName.constData(), nullptr, &valueType, nullptr,
                         &valueSize) != ERROR_SUCCESS) {
        return false;
    }
    // The REG_* number is cast straight to RegistryType with no check.
    type = static_cast<RegistryType>(valueType);
    size = valueSize;
    return true;
}

bool WinRegistry::queryValue(RegistryKey key, const QString& name, QByteArray& data) {
    const QByteArray valueName = name.toLocal8Bit();
    DWORD size = 0;
    if (RegQueryValueExA(handleOf(key), valueName.constData(), nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The value may grow between the two calls: ask again with the new size a few times.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A buffer of the last reported size: a 10-byte value gets 10 bytes on the first pass.
        QByteArray buffer(static_cast<qsizetype>(size), '\0');
        DWORD filled = size;
        const LONG result = RegQueryValueExA(handleOf(key), valueName.constData(), nullptr, nullptr,
                                             reinterpret_cast<LPBYTE>(buffer.data()), &filled);
        if (result == ERROR_SUCCESS) {
            // filled may be below the buffer size if the value shrank, so the tail is cut off.
            buffer.truncate(static_cast<qsizetype>(filled));
            data = buffer;
            return true;
        }
        if (result != ERROR_MORE_DATA) {
            return false;
        }
        // On ERROR_MORE_DATA, filled holds the new required size; a value grown to 24 bytes gets
        // 24 on the next pass. After four passes the read returns false.
        size = filled;
    }
    return false;
}

bool WinRegistry::setValue(RegistryKey key, const QString& name, RegistryType type,
                           const QByteArray& data) {
    const QByteArray valueName = name.toLocal8Bit();
    // The type and bytes are passed as given, and the size is data.size().
    return RegSetValueExA(handleOf(key), valueName.constData(), 0, static_cast<DWORD>(type),
                          reinterpret_cast<const BYTE*>(data.constData()),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

void WinRegistry::closeKey(RegistryKey key) {
    // Zero is the failure value of openKey and createKey, so it is skipped.
    if (key != 0) {
        RegCloseKey(handleOf(key));
    }
}

}  // namespace halvane::platform
