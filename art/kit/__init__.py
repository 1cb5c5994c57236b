"""Tools shared by the asset scripts: meshes, glTF, a rasteriser, noise, drawing and sound synthesis."""
