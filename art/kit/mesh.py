"""A modelling kit. Nearly every shape is a loft: rings of points joined by faces, which are then cut into plates."""
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

from .files import rgb, seeded

WINDOW_COLOURS = ["#ffe2a0", "#ffd080", "#fff2d0", "#b8e8ff"]

# Cross-sections for hulls, in a square from -1 to 1.
BOX = [(1, -0.7), (1, 0.7), (0.75, 1), (-0.75, 1), (-1, 0.7), (-1, -0.7), (-0.75, -1), (0.75, -1)]
OCTAGON = [(1, -0.4), (1, 0.4), (0.5, 1), (-0.5, 1), (-1, 0.4), (-1, -0.4), (-0.5, -1), (0.5, -1)]
BLADE = [(1, -0.12), (1, 0.12), (0.35, 1), (-0.35, 1), (-1, 0.12), (-1, -0.12), (-0.35, -1), (0.35, -1)]
WEDGE = [(1, -0.55), (1, -0.15), (0.55, 1), (-0.55, 1), (-1, -0.15), (-1, -0.55), (-0.7, -1), (0.7, -1)]
ROUND = [(np.cos(a), np.sin(a)) for a in np.arange(14) * 2 * np.pi / 14]


@dataclass
class Glow:
    """A colour that shines by itself."""
    colour: str


@dataclass
class Glazing:
    """Framed panes, lit from within, on the faces that do not look down."""
    colour: str = "#3f8fb8"
    frame: str = "#3a404a"


@dataclass
class Surface:
    """The finished triangles of one material of one node; every array is indexed by triangle, then corner."""
    node: str
    material: str
    positions: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray = None


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def area_vector(polygon):
    """Twice the polygon's area, along its normal."""
    x, y, z = polygon.T
    next_x, next_y, next_z = np.concatenate([polygon[1:], polygon[:1]]).T
    return np.array([y @ next_z - z @ next_y, z @ next_x - x @ next_z, x @ next_y - y @ next_x])


def patch(quad, u0, u1, v0, v1):
    """The part of a quad between two fractions of its first edge and two of its last."""
    weights = [[(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v] for u, v in [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]]
    return np.array(weights) @ quad


def quad_size(quad):
    edges = np.linalg.norm(quad - quad[[1, 2, 3, 0]], axis=1)
    return (edges[0] + edges[2]) / 2, (edges[1] + edges[3]) / 2


class Model:
    """Collects faces and markers in any convenient units; `finish` in kit.bake brings them to size."""

    def __init__(self, name, plate=1.0):
        self.rng = seeded(name)
        self.plate = plate  # the usual width of a hull plate
        self.node = "Body"
        self.markers = {}  # kind: [(position, yaw, size)]
        self.matrix = np.eye(4)
        self.triangles = {}  # (node, material): [(positions, normals, colour)]

    # Placement

    @contextmanager
    def at(self, position=(0, 0, 0), yaw=0, pitch=0, roll=0, scale=1):
        outer = self.matrix
        local = np.eye(4)
        local[:3, :3] = Rotation.from_euler("zxy", [roll, pitch, yaw], degrees=True).as_matrix() * scale
        local[:3, 3] = position
        self.matrix = outer @ local
        yield
        self.matrix = outer

    def mirrored(self):
        """Loops over the right and the left side, with the same random details on both."""
        state = self.rng.bit_generator.state
        for side in (1, -1):
            self.rng.bit_generator.state = state
            with self.at(scale=np.array([side, 1, 1])):
                yield side

    def around(self, count, start=0, axis="yaw"):
        for index in range(count):
            with self.at(**{axis: start + 360 * index / count}):
                yield index

    def to_world(self, points):
        return np.asarray(points, float) @ self.matrix[:3, :3].T + self.matrix[:3, 3]

    def mark(self, kind, position=(0, 0, 0), yaw=0, size=1):
        heading = self.matrix[:3, :3] @ [np.sin(np.radians(yaw)), 0, np.cos(np.radians(yaw))]
        world_yaw = round(np.degrees(np.arctan2(heading[0], heading[2]))) % 360
        self.markers.setdefault(kind, []).append((self.to_world(position), world_yaw, size * np.linalg.norm(heading)))

    def top(self, x, z):
        """The highest point built so far above a place on the plan, in model space, or None."""
        corners = np.array([triangle[0] for group in self.triangles.values() for triangle in group])
        dx, dz = corners[..., 0] - x, corners[..., 2] - z
        weights = np.roll(dx, -1, 1) * np.roll(dz, -2, 1) - np.roll(dx, -2, 1) * np.roll(dz, -1, 1)
        inside = (weights <= 1e-9).all(1) & (weights.sum(1) < -1e-9)
        if not inside.any():
            return None
        heights = (weights[inside] * corners[inside, :, 1]).sum(1) / weights[inside].sum(1)
        return np.array([x, heights.max(), z])

    # Faces, in model space

    def face(self, polygon, paint, normals=None):
        area = area_vector(polygon)
        if area @ area < 1e-14:
            return
        normals = np.tile(unit(area), (len(polygon), 1)) if normals is None else normals
        material, colour = ("Glow", paint.colour) if isinstance(paint, Glow) else ("Hull", getattr(paint, "frame", paint))
        group = self.triangles.setdefault((self.node, material), [])
        for index in range(1, len(polygon) - 1):
            corners = [0, index, index + 1]
            group.append((polygon[corners], normals[corners], rgb(colour)))

    def plated(self, quad, paint, lit):
        """A face cut into plates of slightly different tones, some of them raised."""
        if isinstance(paint, Glazing):
            return self.glazed(quad, paint)
        width, length = quad_size(quad)
        if isinstance(paint, Glow) or min(width, length) < self.plate * 0.22:
            return self.face(quad, paint)
        normal = unit(area_vector(quad))
        windowed = lit and abs(normal[1]) < 0.8 and self.rng.random() < lit
        columns, rows = max(1, round(width / self.plate)), max(1, round(length / self.plate))
        roomy = min(width / columns, length / rows) > self.plate * 0.45
        for column, row in np.ndindex(columns, rows):
            cell = patch(quad, column / columns, (column + 1) / columns, row / rows, (row + 1) / rows)
            tone = rgb(paint) * self.rng.uniform(0.9, 1.04)
            self.face(cell, tone, np.tile(normal, (4, 1)))
            if windowed:
                self.windows(cell, normal)
            elif roomy and self.rng.random() < 0.3:
                self.raised_plate(cell, normal, tone)

    def glazed(self, quad, glazing):
        self.face(quad, glazing.frame)
        normal = unit(area_vector(quad))
        if normal[1] < -0.3:
            return
        count = max(1, round(quad_size(quad)[0] / self.plate))
        for index in range(count):
            pane = patch(quad, (index + 0.07) / count, (index + 0.93) / count, 0.1, 0.9)
            brightness = (0.75 + 0.3 * normal[1]) * self.rng.uniform(0.82, 1.05)
            self.face(pane + normal * self.plate * 0.02, Glow(rgb(glazing.colour) * brightness))

    def raised_plate(self, cell, normal, tone):
        is_vent = self.rng.random() < 0.25
        margin = 0.28 if is_vent else 0.08
        base = patch(cell, margin, 1 - margin, 0.12, 0.88)
        top = patch(base, 0.07, 0.93, 0.07, 0.93) + normal * self.plate * 0.05
        self.face(top, tone * (0.38 if is_vent else 1.05))
        for a, b in [(0, 1), (1, 2), (2, 3), (3, 0)]:
            self.face(np.array([base[a], base[b], top[b], top[a]]), tone * 0.8)

    def windows(self, cell, normal):
        if abs(unit(cell[1] - cell[0])[1]) > abs(unit(cell[3] - cell[0])[1]):
            cell = cell[[1, 2, 3, 0]]
        width, height = quad_size(cell)
        count = max(1, round(width / self.plate * 3))
        half = min(0.25, self.plate * 0.055 / height)
        paint = Glow(self.rng.choice(WINDOW_COLOURS))
        for index in range(count):
            if self.rng.random() < 0.8:
                pane = patch(cell, (index + 0.22) / count, (index + 0.78) / count, 0.5 - half, 0.5 + half)
                self.face(pane + normal * self.plate * 0.025, paint)

    # Solids

    def loft(self, rings, paints, smooth=False, lit=0, capped=True):
        """Joins rings of points. `paints` is one paint, or a list with one for each gap (the last one repeats).
        `lit` is the share of upright faces that get windows."""
        rings = self.to_world(rings)
        paints = paints if isinstance(paints, list) else [paints]
        if self._enclosed_volume(rings) < 0:
            rings = rings[:, ::-1]
        quads = self._quads(rings)
        facing = unit(np.cross(quads[:, :, 2] - quads[:, :, 0], quads[:, :, 3] - quads[:, :, 1]))
        for gap, band in enumerate(quads):
            paint = paints[min(gap, len(paints) - 1)]
            if not smooth:
                for quad in band:
                    self.plated(quad, paint, lit)
                continue
            near, far = self._blended(facing, gap, gap - 1), self._blended(facing, gap, gap + 1)
            for index, quad in enumerate(band):
                after = (index + 1) % len(band)
                self.face(quad, paint, np.array([near[index], near[after], far[after], far[index]]))
        if capped:
            self.face(rings[0, ::-1], paints[0])
            self.face(rings[-1], paints[min(len(quads), len(paints)) - 1])

    @staticmethod
    def _quads(rings):
        turned = np.roll(rings, -1, 1)
        return np.stack([rings[:-1], turned[:-1], turned[1:], rings[1:]], 2)

    @staticmethod
    def _blended(facing, gap, neighbour):
        """Normals round one edge of a band, smoothed into the next band unless the two meet at a crease."""
        normals = facing[gap]
        if 0 <= neighbour < len(facing) and (normals * facing[neighbour]).sum(1).mean() > 0.8:
            normals = normals + facing[neighbour]
        return unit(normals + np.roll(normals, 1, 0))

    def _enclosed_volume(self, rings):
        rings = rings - rings.mean((0, 1))
        quads = self._quads(rings)
        sides = np.cross(quads[:, :, 2] - quads[:, :, 0], quads[:, :, 3] - quads[:, :, 1]) * quads.mean(2)
        return sides.sum() + area_vector(rings[-1]) @ rings[-1].mean(0) - area_vector(rings[0]) @ rings[0].mean(0)

    def hull(self, stations, paints, section=OCTAGON, x=0, y=0, lit=0):
        """A body along z from stations (z, half width, half height[, rise]), with bevelled ends."""
        stations = [(*station, 0)[:4] for station in stations]
        paints = paints if isinstance(paints, list) else [paints]

        def bevel(end, inner):
            z, width, height, rise = end
            inset = min(width, height) * 0.22
            return z + np.sign(z - inner[0]) * inset, width - inset, height - inset, rise

        stations = [bevel(stations[0], stations[1]), *stations, bevel(stations[-1], stations[-2])]
        rings = [[(x + u * width, y + rise + v * height, z) for u, v in section] for z, width, height, rise in stations]
        self.loft(rings, paints[:1] + paints, smooth=section is ROUND, lit=lit)

    def box(self, centre, size, paint, lit=0, section=BOX):
        x, y, z = centre
        width, height, length = np.array(size) / 2
        self.hull([(z - length, width, height), (z + length, width, height)], paint, section, x, y, lit)

    def block(self, centre, size, paint, taper=0.8):
        """A small box that narrows toward its top: the cheapest detail."""
        corners = np.array([(1, 0, 1), (1, 0, -1), (-1, 0, -1), (-1, 0, 1)]) * size / 2
        half = np.array([0, size[1] / 2, 0])
        self.loft([corners + centre - half, corners * taper + centre + half], paint)

    def wing(self, ribs, paints):
        """A wing or fin from ribs (x, y, leading z, trailing z, thickness)."""
        span = unit(np.array(ribs[-1][:2], float) - ribs[0][:2])
        outline = [(0, 0), (0.18, 0.5), (0.85, 0.5), (1, 0), (0.85, -0.5), (0.18, -0.5)]
        self.loft([[(x - span[1] * side * thickness, y + span[0] * side * thickness, lead + (trail - lead) * along)
                    for along, side in outline] for x, y, lead, trail, thickness in ribs], paints)

    def lathe(self, profile, paints, centre=(0, 0, 0), axis="y", sides=16, smooth=True, lit=0, capped=True):
        """A solid of revolution from (radius, height) pairs."""
        angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
        order = {"x": [1, 0, 2], "y": [0, 1, 2], "z": [0, 2, 1]}[axis]
        rings = np.array([[(r * np.sin(a), h, r * np.cos(a)) for a in angles] for r, h in profile])
        self.loft(rings[..., order] + centre, paints, smooth, lit, capped)

    def drum(self, profile, paints, centre=(0, 0, 0), sides=8, lit=0.7, axis="y"):
        """A faceted, plated and windowed solid of revolution."""
        self.lathe(profile, paints, centre, axis, sides, smooth=False, lit=lit)

    def ring(self, radius, width, height, paints, centre=(0, 0, 0), axis="y", sides=24, lit=0):
        profile = [(radius + u * width / 2, v * height / 2) for u, v in OCTAGON + OCTAGON[:1]]
        self.lathe(profile, paints, centre, axis, sides, smooth=not lit, lit=lit, capped=False)

    def ball(self, centre, radius, paints, sides=14, bands=8, axis="y"):
        angles = np.linspace(0.04, np.pi - 0.04, bands + 1)
        self.lathe([(radius * np.sin(a), -radius * np.cos(a)) for a in angles], paints, centre, axis, sides)

    def rod(self, start, end, radius, paint, sides=5):
        start, end = np.array(start, float), np.array(end, float)
        along = unit(end - start)
        across = unit(np.cross(along, (0, 1, 0) if abs(along[1]) < 0.9 else (1, 0, 0)))
        angles = (np.arange(sides)[:, None] + 0.5) * 2 * np.pi / sides
        ring = radius * (np.cos(angles) * across + np.sin(angles) * np.cross(along, across))
        self.loft([ring + start, ring + end], paint, smooth=True, capped=sides > 3)

    def pipe(self, points, radius, paint, sides=6):
        for start, end in zip(points, points[1:]):
            self.rod(start, end, radius, paint, sides)

    def truss(self, start, end, width, paint):
        start, end = np.array(start, float), np.array(end, float)
        along = unit(end - start)
        across = unit(np.cross(along, (0, 1, 0) if abs(along[1]) < 0.9 else (1, 0, 0)))
        offsets = [width * 0.6 * (np.sin(a) * across - np.cos(a) * np.cross(along, across)) for a in (0, 2.09, 4.19)]
        joints = np.linspace(start, end, max(2, round(np.linalg.norm(end - start) / width / 1.2)) + 1)
        for offset, other in zip(offsets, offsets[1:] + offsets[:1]):
            self.rod(start + offset, end + offset, width * 0.13, paint, 4)
            self.pipe([joint + (offset, other)[i % 2] for i, joint in enumerate(joints)], width * 0.09, paint, 3)

    def lamp(self, centre, size, colour):
        self.lathe([(0, -size), (size, 0), (0, size)], Glow(colour), centre, sides=4, capped=False)
