/*
 * Serves command-line requests inside the running instance through a message-only window of class
 * kWindowClass. publish creates the window once and stores this object in its GWLP_USERDATA. The
 * window procedure hands each tagged WM_COPYDATA request to answer, which decodes it, calls the
 * ScriptHandler and encodes the result together with the current status. The reply goes back to
 * the asking window named in wParam before the procedure returns kHandled.
 */
#include "platform/windows/win_script_endpoint.h"

#include <windows.h>

#include <QCoreApplication>
#include <QtGlobal>

#include "platform/script_wire.h"

namespace halvane::platform {

namespace {

// How long the reply may wait on the asking window before SendMessageTimeoutW gives up.
constexpr UINT kAnswerTimeoutMs = 5000;

LRESULT CALLBACK scriptWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    auto* endpoint = reinterpret_cast<WinScriptEndpoint*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto asking = reinterpret_cast<HWND>(wParam);
    if (endpoint == nullptr || data == nullptr || data->dwData != WinScriptEndpoint::kRequestTag ||
        asking == nullptr) {
        // 0 differs from kHandled, so the client reports the request as not taken.
        return 0;
    }
    const QByteArray request(static_cast<const char*>(data->lpData),
                             static_cast<qsizetype>(data->cbData));
    // The handler runs synchronously on the thread that owns the window.
    QByteArray answer = endpoint->answer(request);
    COPYDATASTRUCT reply{};
    reply.dwData = WinScriptEndpoint::kAnswerTag;
    reply.cbData = static_cast<DWORD>(answer.size());
    reply.lpData = answer.data();
    // The asking thread waits in SendMessageTimeout and takes this message meanwhile.
    DWORD_PTR result = 0;
    // The send's result is not used, so kHandled is returned whether or not the reply got through.
    SendMessageTimeoutW(asking, WM_COPYDATA, reinterpret_cast<WPARAM>(window),
                        reinterpret_cast<LPARAM>(&reply), SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                        &result);
    return static_cast<LRESULT>(WinScriptEndpoint::kHandled);
}

}  // namespace

WinScriptEndpoint::~WinScriptEndpoint() {
    if (window_ != nullptr) {
        DestroyWindow(static_cast<HWND>(window_));
    }
}

bool WinScriptEndpoint::publish(ScriptHandler& handler) {
    // handler_ is replaced on every call, even when the window already exists.
    handler_ = &handler;
    if (window_ != nullptr) {
        return true;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = scriptWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kWindowClass, L"Halvane", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    if (window == nullptr) {
        qWarning("Halvane: the command line cannot reach this instance (no window, error %lu).",
                 GetLastError());
        return false;
    }
    // Stored right after creation; until then the procedure finds a null pointer and answers 0.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A command line started without elevation still reaches an instance that runs elevated.
    ChangeWindowMessageFilterEx(window, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    window_ = window;
    return true;
}

QByteArray WinScriptEndpoint::answer(const QByteArray& request) {
    const std::optional<ScriptRequest> decoded = decodeScriptRequest(request);
    if (!decoded) {
        return encodeScriptAnswer(
            ScriptResult{
                QStringLiteral("org.halvane.Halvane1.Error.InvalidRequest"),
                QCoreApplication::translate("ScriptCommands", "The request could not be read.")},
            ScriptStatus{});
    }
    // A status query skips handle() and answers with an empty ScriptResult.
    if (decoded->method == ScriptRequest::Method::Status) {
        return encodeScriptAnswer(ScriptResult{}, handler_->status());
    }
    // For other methods the status is read after handle, so the answer reflects the request's
    // effect.
    const ScriptResult result = handler_->handle(*decoded);
    return encodeScriptAnswer(result, handler_->status());
}

}  // namespace halvane::platform
