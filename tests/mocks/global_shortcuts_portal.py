'''A desktop portal with the GlobalShortcuts interface, for python3-dbusmock (--template).

CreateSession opens a session object with a Close method; BindShortcuts answers with every
shortcut it was given, assigning each its preferred trigger (parameter "assign": a dictionary of
shortcut id to the trigger the desktop gives instead). Answers go out as the Request's Response
signal before the call's reply, as a fast portal may send them. Presses are sent by the test with
Mock.EmitSignal(GlobalShortcuts, "Activated", "osta{sv}", [session, id, 0, {}]).
'''

import dbus
import dbus.lowlevel

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.GlobalShortcuts'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'
SESSION_IFACE = 'org.freedesktop.portal.Session'


def respond(mock, options, results):
    path = MAIN_OBJ + '/request/mock/' + str(options.get('handle_token', 'none'))
    message = dbus.lowlevel.SignalMessage(path, REQUEST_IFACE, 'Response')
    message.append(dbus.UInt32(0), dbus.Dictionary(results, signature='sv'), signature='ua{sv}')
    mock.connection.send_message(message)
    return dbus.ObjectPath(path)


def create_session(mock, options):
    session = MAIN_OBJ + '/session/mock/' + str(options['session_handle_token'])
    mock.AddObject(session, SESSION_IFACE, {}, [('Close', '', '', '')])
    return respond(mock, options, {'session_handle': dbus.String(session)})


def bind_shortcuts(mock, session, shortcuts, parent_window, options):
    assign = mock.assign
    answer = dbus.Array([], signature='(sa{sv})')
    for shortcut_id, properties in shortcuts:
        trigger = assign.get(str(shortcut_id), str(properties.get('preferred_trigger', '')))
        answer.append(dbus.Struct(
            (shortcut_id, dbus.Dictionary({
                'description': properties.get('description', ''),
                'trigger_description': dbus.String(trigger)}, signature='sv'))))
    return respond(mock, options, {'shortcuts': answer})


def load(mock, parameters):
    mock.assign = dict(parameters.get('assign', {}))
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary({'version': dbus.UInt32(1)}, signature='sv'))
    mock.AddMethod(MAIN_IFACE, 'CreateSession', 'a{sv}', 'o', create_session)
    mock.AddMethod(MAIN_IFACE, 'BindShortcuts', 'oa(sa{sv})sa{sv}', 'o', bind_shortcuts)
