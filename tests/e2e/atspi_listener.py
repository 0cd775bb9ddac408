#!/usr/bin/env python3
"""Records every AT-SPI event of the desktop into a file, one JSON line each, as a screen reader
receives them: the event type, its number details, its data where that is text, and the role and
name of its source. Writes the file named ready once its listeners are registered; runs until killed."""
import json
import sys
import time

import pyatspi

KINDS = ["object", "window", "focus", "document", "terminal", "mouse:abs"]


def main(out_path, ready_path):
    out = open(out_path, "a", encoding="utf-8")

    def record(event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:  # a source that went away
            role, name = "", ""
        data = event.any_data if isinstance(event.any_data, str) else None
        out.write(json.dumps({"time": time.time(), "type": event.type, "detail1": event.detail1,
                              "detail2": event.detail2, "data": data, "role": role, "name": name}) + "\n")
        out.flush()

    pyatspi.Registry.registerEventListener(record, *KINDS)
    open(ready_path, "w").close()
    pyatspi.Registry.start()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
