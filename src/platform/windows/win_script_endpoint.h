#pragma once

#include "platform/script_line.h"

namespace halvane::platform {

// The running instance's end of the command line on Windows, beside the instance lock of
// WinInstanceChannel: a message-only window of the class "org.halvane.Halvane.Script" takes
// each request as a WM_COPYDATA message (the request's bytes, see script_wire.h) whose wParam is
// the asking window, and sends the answer back to that window as a WM_COPYDATA message of its
// own before it returns kHandled. Nothing is announced to listeners: the command line only asks.
class WinScriptEndpoint final : public ScriptEndpoint {
  public:
    static constexpr wchar_t kWindowClass[] = L"org.halvane.Halvane.Script";
    static constexpr unsigned long kRequestTag = 0x48565251;  // "HVRQ", the COPYDATASTRUCT's dwData
    static constexpr unsigned long kAnswerTag = 0x48564157;   // "HVAW"
    static constexpr long long kHandled = 0x4857;  // an answer no default procedure gives

    WinScriptEndpoint() = default;
    ~WinScriptEndpoint() override;
    WinScriptEndpoint(const WinScriptEndpoint&) = delete;
    WinScriptEndpoint& operator=(const WinScriptEndpoint&) = delete;

    bool publish(ScriptHandler& handler) override;
    void statusChanged(const ScriptStatus&, const QStringList&) override {}
    void fired(const QString&) override {}
    void stopped() override {}

    // One request's bytes; the answer's bytes. Called by the window's procedure.
    QByteArray answer(const QByteArray& request);

  private:
    ScriptHandler* handler_ = nullptr;
    void* window_ = nullptr;  // HWND
};

}  // namespace halvane::platform
