"""Writes finished models as binary glTF, and reads those files back for pictures."""
import json
import struct

import numpy as np

from .bake import Finished
from .files import content
from .mesh import Surface

TEXTURES = {"Hull": "HullPanels", "Rock": "Rock"}
FINISHES = {"Hull": (0.3, 0.5), "Rock": (0.0, 0.9), "Glow": (0.0, 1.0)}  # metalness, roughness
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}
VERTICES, INDICES = 34962, 34963


class Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "Veltrane art kit"}}
        self.buffer = bytearray()

    def add(self, kind, item):
        """The index of the item in one of the file's lists, where it is put unless it is already there."""
        items = self.json.setdefault(kind, [])
        if item not in items:
            items.append(item)
        return items.index(item)

    def accessor(self, array, target=VERTICES, **extra):
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": array.nbytes, "target": target})
        self.buffer += array.tobytes() + bytes(-array.nbytes % 4)
        return self.add("accessors", {"bufferView": view, "componentType": COMPONENT_TYPES[array.dtype.name],
                                      "count": len(array), "type": ELEMENT_TYPES[array.shape[1]], **extra})

    def material(self, name):
        metalness, roughness = FINISHES[name]
        material = {"name": name, "pbrMetallicRoughness": {"metallicFactor": metalness, "roughnessFactor": roughness}}
        if name in TEXTURES:
            image = self.add("images", {"uri": f"../../Textures/Models/{TEXTURES[name]}.png"})
            material["pbrMetallicRoughness"]["baseColorTexture"] = {"index": self.add("textures", {"source": image})}
        else:
            self.add("extensionsUsed", "KHR_materials_unlit")
            material["extensions"] = {"KHR_materials_unlit": {}}
        return self.add("materials", material)

    def primitive(self, surface):
        corners = np.concatenate([surface.positions.round(4), surface.normals.round(4), surface.uvs.round(4),
                                  (surface.colours.clip(0, 1) * 255).round()], 2).reshape(-1, 11)
        vertices, indices = np.unique(corners + 0.0, axis=0, return_inverse=True)
        positions, normals, uvs, colours = np.split(vertices.astype(np.float32), [3, 6, 8], 1)
        colours = np.pad(colours, ((0, 0), (0, 1)), constant_values=255).astype(np.uint8)
        attributes = {"POSITION": self.accessor(positions, min=positions.min(0).tolist(), max=positions.max(0).tolist()),
                      "NORMAL": self.accessor(normals), "TEXCOORD_0": self.accessor(uvs),
                      "COLOR_0": self.accessor(colours, normalized=True)}
        indices = indices.reshape(-1, 1).astype(np.uint16 if len(vertices) < 65535 else np.uint32)
        return {"attributes": attributes, "indices": self.accessor(indices, INDICES), "material": self.material(surface.material)}

    def encode(self):
        self.add("buffers", {"byteLength": len(self.buffer)})
        self.json["scene"] = self.add("scenes", {"nodes": list(range(len(self.json["nodes"])))})
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.buffer), b"BIN") + self.buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def marker_node(kind, index, position, yaw, size):
    half = np.radians(yaw) / 2
    node = {"name": f"{kind}{index}", "translation": (position.round(2) + 0.0).tolist(),
            "rotation": [0, round(np.sin(half), 7), 0, round(np.cos(half), 7)]}
    if kind == "Thruster":
        node["scale"] = [round(size, 2)] * 3
    return node


def save_model(path, model):
    document = Document()
    for name in dict.fromkeys(surface.node for surface in model.surfaces):
        primitives = [document.primitive(surface) for surface in model.surfaces if surface.node == name]
        document.add("nodes", {"name": name, "mesh": document.add("meshes", {"name": name, "primitives": primitives})})
    for kind, markers in model.markers.items():
        for index, marker in enumerate(markers):
            document.add("nodes", marker_node(kind, index, *marker))
    content(f"Models/{path}.glb").write_bytes(document.encode())


def load_model(path):
    """Reads a file that `save_model` wrote."""
    data = content(f"Models/{path}.glb").read_bytes()
    text_length = struct.unpack_from("<I", data, 12)[0]
    file = json.loads(data[20:20 + text_length])
    types = {code: name for name, code in COMPONENT_TYPES.items()}

    def array(index):
        accessor = file["accessors"][index]
        view = file["bufferViews"][accessor["bufferView"]]
        start = 28 + text_length + view["byteOffset"]
        return np.frombuffer(data[start:start + view["byteLength"]], types[accessor["componentType"]]).reshape(accessor["count"], -1)

    model = Finished([])
    for node in file["nodes"]:
        if "mesh" not in node:
            yaw = round(np.degrees(2 * np.arctan2(node["rotation"][1], node["rotation"][3])))
            marker = (np.array(node["translation"]), yaw, node.get("scale", [1])[0])
            model.markers.setdefault(node["name"].rstrip("0123456789"), []).append(marker)
            continue
        for primitive in file["meshes"][node["mesh"]]["primitives"]:
            indices = array(primitive["indices"]).reshape(-1, 3)
            corners = {name: array(index)[indices].astype(float) for name, index in primitive["attributes"].items()}
            model.surfaces.append(Surface(node["name"], file["materials"][primitive["material"]]["name"], corners["POSITION"],
                                          corners["NORMAL"], corners["COLOR_0"][..., :3] / 255, corners["TEXCOORD_0"]))
    return model
