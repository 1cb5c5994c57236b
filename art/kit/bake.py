"""Turns a model's faces into finished surfaces: sized, mapped and darkened where little light gets in."""
from dataclasses import dataclass, field

import numpy as np
from scipy import ndimage

from .mesh import Surface, unit
from .noise import directions


@dataclass
class Finished:
    surfaces: list
    markers: dict = field(default_factory=dict)

    def points(self):
        return np.concatenate([surface.positions.reshape(-1, 3) for surface in self.surfaces])


def face_vectors(triangles):
    return np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])


def box_mapped(triangles, tile):
    """Texture coordinates projected along the axis that each triangle faces most."""
    axes = np.array([[2, 1], [2, 0], [0, 1]])[np.abs(face_vectors(triangles)).argmax(1)]
    return np.take_along_axis(triangles, axes[:, None, :], 2) / tile


def openness(points, normals, triangles, radius, size=160):
    """The share of the sky that each point sees, by depth maps of the surface from many directions."""
    rng = np.random.default_rng(1)
    areas = np.linalg.norm(face_vectors(triangles), axis=1)
    chosen = triangles[rng.choice(len(triangles), 90000, p=areas / areas.sum())]
    samples = np.einsum("nc,ncx->nx", rng.dirichlet((1, 1, 1), len(chosen)), chosen)
    texel = 2.1 * radius / size
    lifted = points + normals * texel * 1.5
    seen, total = np.zeros(len(points)), np.zeros(len(points))
    half = directions(rng, 24)
    for direction in np.concatenate([half, half * (-1, 1, 1)]):
        across = unit(np.cross(direction, (0.01, 1, 0.02)))
        plane = np.stack([across, np.cross(direction, across)], 1) / texel

        def cell(p):
            return np.clip((p @ plane + size / 2).astype(int), 0, size - 1) @ (size, 1)

        depth = ndimage.maximum(samples @ direction + 2 * radius, cell(samples) + 1, np.arange(size * size) + 1)
        weight = np.maximum(normals @ direction, 0)
        seen += weight * (lifted @ direction + 2 * radius > depth[cell(lifted)] - texel)
        total += weight
    return seen / np.maximum(total, 1e-6)


def bounding_sphere(models, centred=True):
    points = np.array([t[0] for model in models for group in model.triangles.values() for t in group]).reshape(-1, 3)
    centre = (points.min(0) + points.max(0)) / 2 * (0, 1, 1) * centred
    return centre, np.linalg.norm(points - centre, axis=1).max()


def finish(model, radius, sphere=None):
    """Scales the model so that `sphere` (its own bounds when not given) has the radius, and bakes it."""
    centre, extent = sphere or bounding_sphere([model])
    scale = radius / extent
    surfaces = []
    for (node, material), group in model.triangles.items():
        positions, normals, colours = (np.array(column) for column in zip(*group))
        positions = (positions - centre) * scale
        solid = np.linalg.norm(face_vectors(positions), axis=1) > 1e-9
        positions, normals, colours = positions[solid], normals[solid], np.repeat(colours[solid, None], 3, 1)
        surfaces.append(Surface(node, material, positions, normals, colours, box_mapped(positions, model.plate * scale * 5)))
    everything = np.concatenate([surface.positions for surface in surfaces])
    for surface in surfaces:
        if surface.material == "Hull":
            light = openness(surface.positions.reshape(-1, 3), surface.normals.reshape(-1, 3), everything, radius)
            surface.colours = surface.colours * (0.5 + 0.5 * light).reshape(-1, 3, 1)
    markers = {kind: [((position - centre) * scale, yaw, size * scale) for position, yaw, size in found]
               for kind, found in model.markers.items()}
    return Finished(surfaces, markers)
