'''GNOME Mutter's display configuration, for python3-dbusmock (--template): the PowerSaveMode
property (0 on, 1 standby, 2 suspend, 3 off), set through org.freedesktop.DBus.Properties.'''

import dbus

BUS_NAME = 'org.gnome.Mutter.DisplayConfig'
MAIN_OBJ = '/org/gnome/Mutter/DisplayConfig'
MAIN_IFACE = 'org.gnome.Mutter.DisplayConfig'
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary(
        {'PowerSaveMode': dbus.Int32(parameters.get('PowerSaveMode', 0))}, signature='sv'))
