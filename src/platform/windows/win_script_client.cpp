/*
 * Sends one scripted request from the command line to the running instance and waits for its
 * answer, using WM_COPYDATA between windows. send first polls for the instance's message-only
 * endpoint window as long as the instance lock says an owner runs. It then makes a message-only
 * window of its own, whose procedure stores the incoming answer bytes in a local QByteArray
 * reached through GWLP_USERDATA. A single deadline bounds both the search and the wait for the
 * reply, and each failure becomes NoInstance or an Unreachable answer with a translated reason.
 */
#include "platform/windows/win_script_client.h"

#include <windows.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/script_wire.h"
#include "platform/windows/win_instance_channel.h"
#include "platform/windows/win_script_endpoint.h"

namespace halvane::platform {

namespace {

// The context of what the command line says when it cannot reach the running program.
struct ClientText {
    // Gives tr() the context ScriptClient for the messages below.
    Q_DECLARE_TR_FUNCTIONS(ScriptClient)
};

using Outcome = ScriptClient::Answer::Outcome;

const wchar_t kAnswerWindowClass[] = L"org.halvane.Halvane.ScriptAnswer";

// Takes the running instance's answer while send() waits for it.
LRESULT CALLBACK answerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        auto* answer = reinterpret_cast<QByteArray*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Only a message tagged kAnswerTag is taken as the answer; any other WM_COPYDATA returns
        // FALSE and leaves the bytes untouched.
        if (answer != nullptr && data != nullptr && data->dwData == WinScriptEndpoint::kAnswerTag) {
            *answer = QByteArray(static_cast<const char*>(data->lpData),
                                 static_cast<qsizetype>(data->cbData));
            return TRUE;
        }
        return FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

ScriptClient::Answer unreachable(const QString& why) {
    return {Outcome::Unreachable, why, {}};
}

}  // namespace

WinScriptClient::WinScriptClient(int answerTimeoutMs) : answerTimeoutMs_(answerTimeoutMs) {}

ScriptClient::Answer WinScriptClient::send(const ScriptRequest& request) {
    // The clock starts here, so the polling below and the send share the one answerTimeoutMs_
    // budget, 5000 ms by default.
    const QDeadlineTimer deadline(answerTimeoutMs_);
    HWND endpoint = nullptr;
    while ((endpoint = FindWindowExW(HWND_MESSAGE, nullptr, WinScriptEndpoint::kWindowClass,
                                     nullptr)) == nullptr) {
        // The lock is checked before the deadline, so a program that is not running is reported at
        // once instead of after the timeout.
        if (!WinInstanceChannel::ownerRunning()) {
            return {Outcome::NoInstance, {}, {}};
        }
        if (deadline.hasExpired()) {
            return unreachable(ClientText::tr("Halvane is running but does not take requests."));
        }
        // Polls every 50 ms, about 100 looks within 5000 ms.
        QThread::msleep(50);
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = answerWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kAnswerWindowClass;
    // A failure because the class already exists is ignored; CreateWindowExW uses the registered
    // class.
    RegisterClassW(&windowClass);
    HWND own = CreateWindowExW(0, kAnswerWindowClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               windowClass.hInstance, nullptr);
    if (own == nullptr) {
        return unreachable(ClientText::tr("No window for the answer could be made (error %1).",
                                          "a system error code")
                               .arg(GetLastError()));
    }
    // Lets WM_COPYDATA through the window's message filter, so the instance's reply is accepted.
    ChangeWindowMessageFilterEx(own, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    QByteArray answerBytes;
    // answerBytes lives in this stack frame; the procedure writes into it during
    // SendMessageTimeoutW, and the window is destroyed before the frame ends.
    SetWindowLongPtrW(own, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answerBytes));

    QByteArray bytes = encodeScriptRequest(request);
    COPYDATASTRUCT data{};
    data.dwData = WinScriptEndpoint::kRequestTag;
    data.cbData = static_cast<DWORD>(bytes.size());
    // lpData points into bytes, which stays alive through the synchronous send.
    data.lpData = bytes.data();
    DWORD_PTR result = 0;
    // Without SMTO_BLOCK: the answer arrives as a message sent to `own` while this call waits.
    const UINT waitMs = static_cast<UINT>(qMax<qint64>(1, deadline.remainingTime()));
    const LRESULT sent =
        SendMessageTimeoutW(endpoint, WM_COPYDATA, reinterpret_cast<WPARAM>(own),
                            reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, waitMs, &result);
    // Taken before DestroyWindow can overwrite the error.
    const DWORD sendError = sent == 0 ? GetLastError() : 0;
    DestroyWindow(own);

    if (sent == 0) {
        if (!WinInstanceChannel::ownerRunning()) {
            return {Outcome::NoInstance, {}, {}};
        }
        return unreachable(ClientText::tr("Halvane is running but did not answer (error %1).",
                                          "a system error code")
                               .arg(sendError));
    }
    // Anything other than kHandled, such as the 0 of an endpoint that rejected the tag, means the
    // request was not taken.
    if (result != static_cast<DWORD_PTR>(WinScriptEndpoint::kHandled)) {
        return unreachable(ClientText::tr("Halvane is running but did not take the request."));
    }
    // decodeScriptAnswer decides whether these bytes, which stay empty if no tagged reply came,
    // form an answer.
    const std::optional<Answer> answer = decodeScriptAnswer(answerBytes);
    if (!answer) {
        return unreachable(ClientText::tr("Halvane's answer could not be read."));
    }
    return *answer;
}

}  // namespace halvane::platform
