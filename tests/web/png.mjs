// Reads the PNG screenshots that Chromium takes (8-bit RGB or RGBA, not interlaced) into pixels.
import { inflateSync } from "node:zlib";

export const PNG = {
  decode(buffer) {
    let offset = 8;
    let width = 0, height = 0, channels = 4;
    const data = [];
    while (offset < buffer.length) {
      const length = buffer.readUInt32BE(offset);
      const type = buffer.toString("latin1", offset + 4, offset + 8);
      const body = buffer.subarray(offset + 8, offset + 8 + length);
      if (type === "IHDR") {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        if (body[8] !== 8 || body[12] !== 0) throw new Error("unsupported PNG");
        channels = { 2: 3, 6: 4 }[body[9]];
        if (!channels) throw new Error("unsupported PNG colour type");
      } else if (type === "IDAT") {
        data.push(body);
      }
      offset += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = new Uint8Array(width * height * 4);
    let previous = new Uint8Array(stride);
    for (let y = 0; y < height; ++y) {
      const filter = raw[y * (stride + 1)];
      const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
      const row = new Uint8Array(stride);
      for (let x = 0; x < stride; ++x) {
        const a = x >= channels ? row[x - channels] : 0;
        const b = previous[x];
        const c = x >= channels ? previous[x - channels] : 0;
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        const predictor = [0, a, b, (a + b) >> 1,
                           pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
        row[x] = (line[x] + predictor) & 0xff;
      }
      for (let x = 0; x < width; ++x) {
        for (let k = 0; k < 3; ++k) pixels[(y * width + x) * 4 + k] = row[x * channels + k];
        pixels[(y * width + x) * 4 + 3] = channels === 4 ? row[x * channels + 3] : 255;
      }
      previous = row;
    }
    return { width, height, pixels };
  },
};
