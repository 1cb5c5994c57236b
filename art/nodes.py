"""Writes art/nodes.yaml, the table of sizes and markers that templates are authored from."""
import numpy as np
import yaml

from kit.files import ROOT
from kit.gltf import load_model

HEADER = "# Made by nodes.py. Markers are [x, y, z, yaw]; a thruster also has its nozzle's radius.\n"


def model_paths(pattern="*/*"):
    models = ROOT / "content/Models"
    return [str(file.relative_to(models).with_suffix("")) for file in sorted(models.glob(pattern + ".glb"))]


def describe(model):
    points = model.points()
    entry = {"radius": round(float(np.linalg.norm(points, axis=1).max()), 2), "triangles": len(points) // 3,
             "min": points.min(0).round(2).tolist(), "max": points.max(0).round(2).tolist()}
    for kind, markers in model.markers.items():
        entry[kind] = [position.tolist() + [yaw] + [size] * (kind == "Thruster") for position, yaw, size in markers]
    return entry


def make():
    lines = [f"{path}: " + yaml.safe_dump(describe(load_model(path)), default_flow_style=True, sort_keys=False, width=10000) for path in model_paths()]
    (ROOT / "art/nodes.yaml").write_text(HEADER + "".join(lines))
