#!/usr/bin/python3
"""Rewrites the nested lists of assets/data/storage.json from its flat tables. Run it after editing a table.

The flat tables are the source. A backend serves only those and the client links them after the download, but the
client's own copy is read as it stands, so it has to carry the links. A test fails when the two disagree.
"""

import json
from pathlib import Path

STORAGE = Path(__file__).resolve().parent.parent / "assets" / "data" / "storage.json"

# (table, its nested list, its key, table of the nested rows, their reference to that key), innermost first.
LINKS = [
    ("PlayerLevels", "Rewards", "Level", "PlayerLevelRewards", "Level"),
    ("LootBoxes", "Items", "Id", "LootBoxItems", "LootBoxId"),
    ("LootSpawnPoints", "LootSpawnParameters", "Id", "LootSpawnParameters", "LootSpawnPointId"),
    ("Maps", "SpawnPoints", "Id", "SpawnPoints", "MapId"),
    ("Maps", "LootSPawnPoints", "Id", "LootSpawnPoints", "MapId"),
]


def format_rows(rows, indent):
    """One row to a line, so that a table reads as a table."""
    lines = ",\n".join(f"{indent}  {format_row(row, indent + '  ')}" for row in rows)
    return f"[\n{lines}\n{indent}]" if rows else "[]"


def format_value(value, indent):
    return format_rows(value, indent) if isinstance(value, list) else json.dumps(value)


def format_row(row, indent):
    return "{" + ", ".join(f'"{name}": {format_value(value, indent)}' for name, value in row.items()) + "}"


def main():
    storage = json.loads(STORAGE.read_text())
    for table, member, key, source, reference in LINKS:
        for row in storage[table]:
            row[member] = [child for child in storage[source] if child[reference] == row[key]]
    members = ",\n".join(f'  "{name}": {format_value(value, "  ")}' for name, value in storage.items())
    STORAGE.write_text(f"{{\n{members}\n}}\n")


if __name__ == "__main__":
    main()
