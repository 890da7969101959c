'''Plasma's global shortcut daemon, for python3-dbusmock (--template): the power management's
component with its shortcut names (parameter "names", default the Plasma 5.27 list in part)
and invokeShortcut.'''

import dbus

BUS_NAME = 'org.kde.kglobalaccel'
MAIN_OBJ = '/component/org_kde_powerdevil'
MAIN_IFACE = 'org.kde.kglobalaccel.Component'
SYSTEM_BUS = False


def load(mock, parameters):
    names = parameters.get('names', ['Decrease Screen Brightness', 'Sleep', 'Turn Off Screen'])
    mock.AddMethod(MAIN_IFACE, 'shortcutNames', '', 'as',
                   'ret = dbus.Array(%r, signature="s")' % list(names))
    mock.AddMethod(MAIN_IFACE, 'invokeShortcut', 's', '', '')
