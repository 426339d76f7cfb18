#!/usr/bin/env python3
"""Writes the generated battle tables: quests.json (levels) and warriors.json (lines and their stats rows).

Run from the repository root: python3 assets/battle/tools/make_tables.py
The hand-written files (field.json, shop.json) are edited directly.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

# Wave patterns per tier (tier = level // 10); the group names live in enemies.json.
PATTERNS = [
    ["goblins_t0", "goblins_t0", "orcs_t0", "mixed_t0", "runners_t0", "goblins_t0", "orcs_t0", "mixed_t0"],
    ["goblins_t1", "orcs_t1", "bombers_t1", "mixed_t1", "runners_t1", "orcs_t1", "mixed_t1", "brutes_t1"],
    ["mixed_t2", "orcs_t2", "bombers_t2", "brutes_t2", "runners_t2", "mixed_t2", "orcs_t2", "brutes_t2"],
    ["mixed_t3", "brutes_t3", "bombers_t3", "orcs_t3", "runners_t3", "mixed_t3", "brutes_t3", "orcs_t3"],
    ["brutes_t4", "mixed_t4", "bombers_t4", "orcs_t4", "runners_t4", "brutes_t4", "mixed_t4", "orcs_t4"],
    ["brutes_t5", "mixed_t5", "bombers_t5", "brutes_t5", "runners_t5", "mixed_t5", "orcs_t5", "brutes_t5"],
]


def quests():
    out = []
    for level in range(60):
        tier = min(level // 10, len(PATTERNS) - 1)
        wave = min(3 + level // 8, 8)
        shift = level % len(PATTERNS[tier])
        prefabs = [PATTERNS[tier][(shift + w) % len(PATTERNS[tier])] for w in range(wave)]
        boss = 1 if level % 5 == 4 else 0
        out.append({
            "Wave": wave,
            "Boss": boss,
            "TapKillEnemy": 10 + level,
            "money": 100 + 25 * level,
            "gem": 1 + level // 10,
            "WavePrefabs": prefabs,
            "GeneralsPrefab": [],
            "BossPrefab": ("ogre" if level < 30 else "lich") if boss else "",
        })
    return {"quests": out}


def line(line_id, base_z, shoot, health, attack, timer):
    warriors = []
    for i in range(12):
        warriors.append({
            "id": line_id * 34 + i,
            "groupId": i % 6,
            "warriorLevel": 1 if i < 6 else 0,
            "warriorEnable": 1 if i < 6 else 0,
            "shoot": shoot,
            "position": [-11.0 + 2.0 * i, 0.0, base_z],
        })
    levels = []
    for n in range(100):
        levels.append({
            "Health": health[0] + health[1] * n,
            "Attack": attack[0] + attack[1] * n,
            "AttackTimer": round(max(timer[0] - timer[1] * n, timer[2]), 3),
        })
    return {"id": line_id, "warriors": warriors, "levels": levels}


def warriors():
    return {"lines": [
        line(0, 9.0, False, (40, 8), (7, 2), (1.0, 0.005, 0.5)),
        line(1, 5.0, True, (30, 6), (9, 2), (1.3, 0.006, 0.6)),
    ]}


KINDS = {
    "goblin": {"health": 20, "attack": 2, "attackTimer": 1.2, "hat": False, "bomber": False, "coinMan": False,
               "runIndex": 0, "speed": 2.5},
    "orc": {"health": 45, "attack": 4, "attackTimer": 1.4, "hat": True, "bomber": False, "coinMan": False,
            "runIndex": 1, "speed": 2.0},
    "runner": {"health": 15, "attack": 1, "attackTimer": 1.0, "hat": False, "bomber": False, "coinMan": True,
               "runIndex": 2, "speed": 4.0},
    "bomber": {"health": 40, "attack": 0, "attackTimer": 1.0, "hat": False, "bomber": True, "coinMan": False,
               "runIndex": 0, "speed": 3.0},
    "brute": {"health": 120, "attack": 9, "attackTimer": 1.8, "hat": True, "bomber": False, "coinMan": False,
              "runIndex": 1, "speed": 1.6},
}
BOSSES = {
    "ogre": {"health": 300, "attack": 25, "attackTimer": 2.0, "speed": 1.0},
    "lich": {"health": 1500, "attack": 40, "attackTimer": 2.2, "speed": 1.2},
}
# Group shapes: (kind, count) lists; each tier adds 0.3 to healthCoef.
SHAPES = {
    "goblins": [("goblin", 3)],
    "orcs": [("orc", 2)],
    "mixed": [("goblin", 2), ("orc", 1)],
    "runners": [("runner", 3)],
    "bombers": [("bomber", 1), ("goblin", 2)],
    "brutes": [("brute", 1), ("goblin", 2)],
}


def enemies():
    groups = {}
    for tier in range(6):
        for shape, members in SHAPES.items():
            groups[f"{shape}_t{tier}"] = {
                "destroyer": True,
                "members": [{"kind": k, "count": c + tier // 2, "healthCoef": round(0.3 * tier, 2)}
                            for k, c in members],
            }
    return {"kinds": KINDS, "bosses": BOSSES, "groups": groups}


def write(name, doc):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("enemies.json", enemies())
    write("quests.json", quests())
    write("warriors.json", warriors())
