# Starts Orca with the preferences folder given as the first argument, as
# "orca -u FOLDER" does, but without refusing to start when another Orca of
# the same user runs elsewhere on the machine, and under a process name of
# its own, so that this Orca and any other leave each other alone.
import sys

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
