'''GNOME's session manager, for python3-dbusmock (--template): Inhibit answers the cookie 42,
Uninhibit takes it; the calls are recorded for the test to read.'''

BUS_NAME = 'org.gnome.SessionManager'
MAIN_OBJ = '/org/gnome/SessionManager'
MAIN_IFACE = 'org.gnome.SessionManager'
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddMethods(MAIN_IFACE, [
        ('Inhibit', 'susu', 'u', 'ret = 42'),
        ('Uninhibit', 'u', '', ''),
    ])
