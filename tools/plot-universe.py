#!/usr/bin/python3
"""Draws the life of a universe from the lines of `veltrane-bench universe --series MINUTES`.

    tools/plot-universe.py RUN.jsonl [RUN.jsonl ...] --out docs/universe

Each run gives one PNG per figure, named after the run's file and the figure, so that two runs of the same seed
before and after a change can be laid side by side.
"""

import argparse
import importlib
import json
import os
import subprocess
import sys


def import_matplotlib():
    """Imports the plotting library, installing it first, as the build's packages are, where it is missing."""
    try:
        return importlib.import_module("matplotlib")
    except ImportError:
        installer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "install-packages")
        subprocess.run([installer, "python3-matplotlib"], check=True)
        importlib.invalidate_caches()
        try:
            return importlib.import_module("matplotlib")
        except ImportError:
            # The system's package serves the system's interpreter, which this one is not.
            system = "/usr/bin/python3"
            if os.path.realpath(sys.executable) == os.path.realpath(system):
                raise
            os.execv(system, [system, os.path.abspath(__file__), *sys.argv[1:]])


matplotlib = import_matplotlib()

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read_run(path):
    periods, summary = [], None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if not line.startswith("{"):
                continue  # the stuck fleets' log and the game's own messages
            record = json.loads(line)
            if "hour" in record:
                periods.append(record)
            elif "digest" in record:
                summary = record
    return periods, summary


def column(periods, name):
    return [p.get(name, 0) for p in periods]


def figure_sectors(ax, periods):
    hours = column(periods, "hour")
    ax.plot(hours, column(periods, "controlled_sectors"), label="controlled sectors")
    ax.plot(hours, column(periods, "expansions"), label="expansions so far")
    ax.plot(hours, column(periods, "conquests"), label="conquests so far")
    ax.plot(hours, column(periods, "spawned"), label="spawned factions", linestyle="--")
    ax.plot(hours, column(periods, "spawned_with_units"), label="spawned factions with units", linestyle=":")
    ax.set_title("Sectors and spawned factions")


def figure_factions(ax, periods):
    hours = column(periods, "hour")
    types = sorted({t for p in periods for t in p.get("factions", {})})
    colours = plt.get_cmap("tab20").colors
    for i, faction_type in enumerate(types):
        ax.plot(hours, [p.get("factions", {}).get(faction_type, 0) for p in periods], label=faction_type,
                color=colours[i % len(colours)], linewidth=2.5 if faction_type == "Bandit" else 1.2)
    ax.set_title("Factions by type")


def figure_credits(ax, periods):
    hours = column(periods, "hour")
    types = sorted({t for p in periods for t in p.get("credits_by_type", {})})
    stacks = [[p.get("credits_by_type", {}).get(t, 0) / 1e6 for p in periods] for t in types]
    colours = plt.get_cmap("tab20").colors
    ax.stackplot(hours, stacks, labels=types, colors=[colours[i % len(colours)] for i in range(len(types))])
    ax.set_ylabel("M Cr")
    share = ax.twinx()
    share.plot(hours, column(periods, "credits_top_share"), color="black", linestyle="--", label="top type's share")
    share.set_ylim(0, 1)
    share.set_ylabel("top type's share")
    ax.set_title("NPC credits by faction type")


def figure_stock(ax, periods):
    hours = column(periods, "hour")
    ax.plot(hours, [v / 1e3 for v in column(periods, "station_stock")], label="station stock (k)")
    ax.plot(hours, [v / 1e3 for v in column(periods, "ore_mined")], label="ore mined in the period (k)")
    ax.set_title("Station stock and ore mined")


def figure_building(ax, periods):
    hours = column(periods, "hour")
    ax.plot(hours, column(periods, "ships_built"), label="ships built")
    ax.plot(hours, column(periods, "stations_started"), label="stations started")
    ax.set_title("Building, per period")


def figure_caps(ax, periods):
    hours = column(periods, "hour")
    types = sorted({t for p in periods for t, (ships, cap) in p.get("ships_and_caps", {}).items() if ships > 0 and cap > 0})
    colours = plt.get_cmap("tab20").colors
    for i, faction_type in enumerate(types):
        shares = []
        for p in periods:
            ships, cap = p.get("ships_and_caps", {}).get(faction_type, (0, 0))
            shares.append(ships / cap if cap > 0 else 0)
        ax.plot(hours, shares, label=faction_type, color=colours[i % len(colours)],
                linewidth=2.5 if faction_type == "Empire" else 1.2)
    ax.axhline(1, color="black", linestyle="--", linewidth=0.8)
    ax.set_ylabel("ships / ship cap")
    ax.set_title("Ships of each faction type over its ship cap (no cap holds a fixed-count kind)")


def figure_wars(ax, periods):
    hours = column(periods, "hour")
    ax.plot(hours, column(periods, "wars"), label="wars declared")
    ax.plot(hours, column(periods, "peace"), label="peace made")
    ax.plot(hours, [v / 10 for v in column(periods, "hostile_pairs")], label="hostile pairs (tens)", linestyle="--")
    ax.set_title("Wars and peace, per period")


def figure_trade(ax, periods):
    hours = column(periods, "hour")
    ax.plot(hours, column(periods, "trades"), label="trades")
    ax.plot(hours, [v / 1e4 for v in column(periods, "trade_sold_value")], label="sold by NPCs (10 k Cr)")
    ax.plot(hours, [v / 1e4 for v in column(periods, "trade_bought_value")], label="bought by NPCs (10 k Cr)")
    ax.plot(hours, column(periods, "stuck_fleets"), label="stuck fleets")
    ax.set_title("Trade and stuck fleets, per period")


def figure_coverage(ax, periods):
    hours = column(periods, "hour")
    ax.plot(hours, column(periods, "orders_run"), label="order types run (of 35)")
    ax.plot(hours, column(periods, "ai_types_run"), label="AI types run (of 14)")
    ax.set_ylim(0, 36)
    ax.set_title("Order and AI types that have run")


def consumed(period):
    """What the stations' consumers paid their owners in the period, a part of their trade."""
    return sum(flows.get("Trade.Consumed", 0) for flows in period.get("credits_flow_by_type", {}).values())


def figure_flows(ax, periods):
    hours = column(periods, "hour")
    flows = [p.get("credits_flow", {}) for p in periods]
    series = {
        "daily income (Gift)": [f.get("Gift", 0) for f in flows],
        "consumers' revenue": [consumed(p) for p in periods],
        "trade between factions": [f.get("Trade", 0) - consumed(p) for f, p in zip(flows, periods)],
        "tax": [f.get("Tax", 0) for f in flows],
        "fares": [f.get("PassengerFare", 0) for f in flows],
        "arisen with": [f.get("Arisen", 0) for f in flows],
        "ships bought": [f.get("ShipPurchase", 0) for f in flows],
        "equipment bought": [f.get("EquipmentPurchase", 0) for f in flows],
        "stations ordered": [f.get("FleetTransfer", 0) + f.get("StationBuild", 0) for f in flows],
        "retired with": [f.get("Retired", 0) for f in flows],
        "everything else": [sum(v for k, v in f.items() if k not in KNOWN_FLOWS) for f in flows],
    }
    colours = plt.get_cmap("tab20").colors
    for i, (label, values) in enumerate(series.items()):
        ax.plot(hours, [v / 1e6 for v in values], label=label, color=colours[i % len(colours)])
    net = [sum(f.values()) / 1e6 for f in flows]
    ax.plot(hours, net, label="net change", color="black", linewidth=2.5)
    ax.axhline(0, color="black", linewidth=0.6)
    ax.set_ylabel("M Cr per period")
    ax.set_title("Where the NPCs' credits came from and went, per period")


KNOWN_FLOWS = {"Gift", "Trade", "Tax", "PassengerFare", "Arisen", "ShipPurchase", "EquipmentPurchase", "FleetTransfer",
               "StationBuild", "Retired"}


def figure_flows_by_type(ax, periods):
    hours = column(periods, "hour")
    types = sorted({t for p in periods for t in p.get("credits_flow_by_type", {})})
    colours = plt.get_cmap("tab20").colors
    for i, faction_type in enumerate(types):
        net = [sum(v for k, v in p.get("credits_flow_by_type", {}).get(faction_type, {}).items() if "." not in k) / 1e6
               for p in periods]
        ax.plot(hours, net, label=faction_type, color=colours[i % len(colours)])
    ax.axhline(0, color="black", linewidth=0.6)
    ax.set_ylabel("M Cr per period")
    ax.set_title("Net change of each faction type's credits, per period")


# Figures whose values may fall below zero.
SIGNED = {"flows", "flows-by-type"}

FIGURES = {
    "sectors": figure_sectors,
    "factions": figure_factions,
    "credits": figure_credits,
    "stock": figure_stock,
    "building": figure_building,
    "caps": figure_caps,
    "wars": figure_wars,
    "trade": figure_trade,
    "coverage": figure_coverage,
    "flows": figure_flows,
    "flows-by-type": figure_flows_by_type,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("runs", nargs="+", help="files of JSON lines from veltrane-bench universe --series")
    parser.add_argument("--out", default="docs/universe", help="folder for the PNGs")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for path in args.runs:
        periods, summary = read_run(path)
        if not periods:
            print(f"{path}: no periods; was the run started with --series?", file=sys.stderr)
            return 1
        name = os.path.splitext(os.path.basename(path))[0]
        for figure, draw in FIGURES.items():
            fig, ax = plt.subplots(figsize=(9, 4.5), dpi=100)
            draw(ax, periods)
            ax.set_xlabel("hours of play")
            if figure not in SIGNED:
                ax.set_ylim(bottom=0)
            ax.grid(alpha=0.3)
            ax.legend(fontsize=7, loc="upper left", bbox_to_anchor=(1.12, 1), borderaxespad=0)
            if summary:
                fig.suptitle(f"{name}: {summary.get('sectors', '?'):.0f} sectors, {summary.get('hours', 0):.1f} h", fontsize=9)
            fig.tight_layout()
            target = os.path.join(args.out, f"{name}-{figure}.png")
            fig.savefig(target)
            plt.close(fig)
            print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
