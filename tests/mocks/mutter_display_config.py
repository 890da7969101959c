'''GNOME Mutter's display configuration, for python3-dbusmock (--template): the PowerSaveMode
property (0 on, 1 standby, 2 suspend, 3 off), set through org.freedesktop.DBus.Properties; and
Mutter's idle monitor (org.gnome.Mutter.IdleMonitor), whose AddUserActiveWatch answers 7: the
test sends WatchFired(7) from /org/gnome/Mutter/IdleMonitor/Core as the next input would.'''

import dbus
import dbus.service

BUS_NAME = 'org.gnome.Mutter.DisplayConfig'
MAIN_OBJ = '/org/gnome/Mutter/DisplayConfig'
MAIN_IFACE = 'org.gnome.Mutter.DisplayConfig'
SYSTEM_BUS = False

IDLE_NAME = 'org.gnome.Mutter.IdleMonitor'
IDLE_OBJ = '/org/gnome/Mutter/IdleMonitor/Core'


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary(
        {'PowerSaveMode': dbus.Int32(parameters.get('PowerSaveMode', 0))}, signature='sv'))
    mock.idle_name = dbus.service.BusName(IDLE_NAME, mock.connection)
    mock.AddObject(IDLE_OBJ, IDLE_NAME, {}, [('AddUserActiveWatch', '', 'u', 'ret = 7')])
