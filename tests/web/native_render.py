#!/usr/bin/env python3
"""Renders the first seconds of an XM module with the system's libxmp, as the Linux build plays it (44100 Hz,
stereo, signed 16-bit, no loop limit), to a raw file: the web edition's samples are compared with it.
usage: native_render.py MODULE SECONDS OUTPUT"""
import ctypes
import sys

module_path, seconds, output = sys.argv[1], float(sys.argv[2]), sys.argv[3]
xmp = ctypes.CDLL("libxmp.so.4")
xmp.xmp_create_context.restype = ctypes.c_void_p
xmp.xmp_load_module_from_memory.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_long]
xmp.xmp_start_player.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
xmp.xmp_play_buffer.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
context = xmp.xmp_create_context()
data = open(module_path, "rb").read()
if xmp.xmp_load_module_from_memory(context, data, len(data)) != 0 or xmp.xmp_start_player(context, 44100, 0) != 0:
    sys.exit("native_render.py: libxmp could not play " + module_path)
frames = int(seconds * 44100)
buffer = ctypes.create_string_buffer(frames * 4)
if xmp.xmp_play_buffer(context, buffer, frames * 4, 0) < 0:
    sys.exit("native_render.py: libxmp stopped rendering")
with open(output, "wb") as out:
    out.write(buffer.raw)
