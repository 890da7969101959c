'''A desktop portal with the GlobalShortcuts interface, for python3-dbusmock (--template).

Parameter "kind" says which portal it plays:
- "plasma-5.27" (the default): CreateSession takes the shortcuts of its "shortcuts" option;
  BindShortcuts binds nothing and answers with an empty list (Plasma 5.27 opens System Settings
  there instead).
- "later": CreateSession takes no shortcuts but brings back those bound before under the same
  session token (the desktop keeps them); BindShortcuts takes those it is given.
- "refusing": CreateSession answers 2, as xdg-desktop-portal 1.16 does on a desktop whose portal
  back end is another desktop's.
Each shortcut gets its preferred trigger unless parameter "assign" (shortcut id -> trigger, ""
for none) says otherwise. ListShortcuts answers with the session's shortcuts. Answers go out as
the Request's Response signal before the call's reply, as a fast portal may send them. Presses
are sent by the test with Mock.EmitSignal(GlobalShortcuts, "Activated", "osta{sv}",
[session, id, 0, {}]).
'''

import dbus
import dbus.lowlevel

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.GlobalShortcuts'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'
SESSION_IFACE = 'org.freedesktop.portal.Session'


def respond(mock, options, code, results):
    path = MAIN_OBJ + '/request/mock/' + str(options.get('handle_token', 'none'))
    message = dbus.lowlevel.SignalMessage(path, REQUEST_IFACE, 'Response')
    message.append(dbus.UInt32(code), dbus.Dictionary(results, signature='sv'),
                   signature='ua{sv}')
    mock.connection.send_message(message)
    return dbus.ObjectPath(path)


def listing(mock, session):
    answer = dbus.Array([], signature='(sa{sv})')
    for shortcut_id, properties in mock.sessions.get(session, {}).items():
        trigger = mock.assign.get(shortcut_id, str(properties.get('preferred_trigger', '')))
        answer.append(dbus.Struct((dbus.String(shortcut_id), dbus.Dictionary({
            'description': properties.get('description', ''),
            'trigger_description': dbus.String(trigger)}, signature='sv'))))
    return answer


def take(mock, session, shortcuts):
    mock.sessions[session] = {str(i): dict(p) for i, p in shortcuts}


def create_session(mock, options):
    if mock.kind == 'refusing':
        return respond(mock, options, 2, {})
    session = MAIN_OBJ + '/session/mock/' + str(options['session_handle_token'])
    if session in mock.sessions:
        raise dbus.exceptions.DBusException('a session with this token is open',
                                            name='org.freedesktop.DBus.Error.Failed')
    mock.sessions[session] = dict(mock.kept.get(str(options['session_handle_token']), {}))
    if mock.kind == 'plasma-5.27':
        take(mock, session, options.get('shortcuts', []))
    closed = 'objects[%r].sessions.pop(%r, None)' % (MAIN_OBJ, session)
    if session not in mock.session_objects:
        mock.AddObject(session, SESSION_IFACE, {}, [('Close', '', '', closed)])
        mock.session_objects.add(session)
    return respond(mock, options, 0, {'session_handle': dbus.String(session)})


def list_shortcuts(mock, session, options):
    if str(session) not in mock.sessions:
        return respond(mock, options, 2, {})
    return respond(mock, options, 0, {'shortcuts': listing(mock, str(session))})


def bind_shortcuts(mock, session, shortcuts, parent_window, options):
    if str(session) not in mock.sessions:
        return respond(mock, options, 2, {})
    if mock.kind == 'later':
        take(mock, str(session), shortcuts)
        mock.kept[str(session).rsplit('/', 1)[1]] = mock.sessions[str(session)]
    return respond(mock, options, 0, {'shortcuts': listing(mock, str(session))})


def load(mock, parameters):
    mock.kind = parameters.get('kind', 'plasma-5.27')
    mock.assign = dict(parameters.get('assign', {}))
    mock.sessions = {}
    mock.kept = {}  # session token -> the shortcuts bound under it
    mock.session_objects = set()
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary({'version': dbus.UInt32(1)}, signature='sv'))
    mock.AddMethod(MAIN_IFACE, 'CreateSession', 'a{sv}', 'o', create_session)
    mock.AddMethod(MAIN_IFACE, 'ListShortcuts', 'oa{sv}', 'o', list_shortcuts)
    mock.AddMethod(MAIN_IFACE, 'BindShortcuts', 'oa(sa{sv})sa{sv}', 'o', bind_shortcuts)
