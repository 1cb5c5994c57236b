#!/usr/bin/python3
"""Remakes the assets in content/: all of them, or the groups named on the command line."""
import argparse
import importlib

# In the order they depend on each other: pictures show the models and planets.
GROUPS = ["surfaces", "ships", "stations", "props", "nodes", "sky", "planets", "effects", "pictures", "icons", "symbols", "title",
          "interface", "portraits", "sounds", "music"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="group")
    parser.add_argument("--list", action="store_true", help="name the groups")
    arguments = parser.parse_args()
    if unknown := set(arguments.groups) - set(GROUPS):
        parser.error("unknown group: " + ", ".join(sorted(unknown)))
    for group in GROUPS:
        if group in arguments.groups or not arguments.groups:
            print(group, flush=True)
            if not arguments.list:
                importlib.import_module(group).make()


if __name__ == "__main__":
    main()
