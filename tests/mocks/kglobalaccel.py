'''Plasma's global shortcut daemon, for python3-dbusmock (--template): the power management's
component with its shortcut names (parameter "names", default the Plasma 5.27 list in part)
and invokeShortcut. The power management itself (org.kde.Solid.PowerManagement) is there too
unless the parameter "powerdevil" is false: kglobalaccel keeps the component either way.'''

import dbus
import dbus.service

BUS_NAME = 'org.kde.kglobalaccel'
MAIN_OBJ = '/component/org_kde_powerdevil'
MAIN_IFACE = 'org.kde.kglobalaccel.Component'
SYSTEM_BUS = False


def load(mock, parameters):
    names = parameters.get('names', ['Decrease Screen Brightness', 'Sleep', 'Turn Off Screen'])
    mock.AddMethod(MAIN_IFACE, 'shortcutNames', '', 'as',
                   'ret = dbus.Array(%r, signature="s")' % list(names))
    mock.AddMethod(MAIN_IFACE, 'invokeShortcut', 's', '', '')
    if parameters.get('powerdevil', True):
        mock.powerdevil_name = dbus.service.BusName('org.kde.Solid.PowerManagement',
                                                    mock.connection)
