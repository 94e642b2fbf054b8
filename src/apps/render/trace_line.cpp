/*
 * Builds the JSON line by appending to one string, without a JSON library. TraceLine writes the
 * frame's own fields and then has AppendOp add one object per drawing operation. Texts that come
 * from data pass through JsonString for escaping, while the fixed keys are written as they are.
 */
#include "apps/render/trace_line.h"

#include <cstdio>

namespace {

// Starts with a comma, so the object must already hold a field: "frame" in TraceLine, "op" in
// AppendOp.
void AppendField(std::string& out, const char* name, long long value) {
  out += ",\"";
  out += name;
  out += "\":";
  out += std::to_string(value);
}

// The name of the GDI call an operation stands for.
const char* CallName(const DrawOp& op) {
  if (!op.blit) return "FillRect";
  return *op.blit == BlitKind::Stretch ? "StretchBlt" : "BitBlt";
}

void AppendOp(std::string& out, const DrawOp& op) {
  out += "{\"op\":";
  out += JsonString(CallName(op));
  if (!op.blit) {
    AppendField(out, "color", op.color);
    AppendField(out, "x1", op.dx);
    AppendField(out, "y1", op.dy);
    // Widened before the sum, so a far corner beyond the range of int does not overflow. dx 10 and
    // dw 5 give x2 15.
    AppendField(out, "x2", static_cast<long long>(op.dx) + op.dw);
    AppendField(out, "y2", static_cast<long long>(op.dy) + op.dh);
  } else {
    out += ",\"src\":";
    out += JsonString(op.src);
    for (const auto& [name, value] : {std::pair{"sx", op.sx},
                                      {"sy", op.sy},
                                      {"sw", op.sw},
                                      {"sh", op.sh},
                                      {"dx", op.dx},
                                      {"dy", op.dy},
                                      {"dw", op.dw},
                                      {"dh", op.dh}}) {
      AppendField(out, name, value);
    }
    // Whatever is not SRCPAINT is written as SRCCOPY.
    out += op.rop == Rop::SRCPAINT ? ",\"rop\":\"SRCPAINT\"" : ",\"rop\":\"SRCCOPY\"";
  }
  out += '}';
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
    // control characters below.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;  // UTF-8 passes through as it is
    }
  }
  out += '"';
  return out;
}

std::string TraceLine(int frame, int cycle, std::string_view effect,
                      const std::vector<DrawOp>& ops) {
  std::string out = "{\"frame\":" + std::to_string(frame);
  AppendField(out, "cycle", cycle);
  out += ",\"effect\":";
  out += JsonString(effect);
  out += ",\"ops\":[";
  // An empty list gives "ops":[], so a frame without drawing still has the field.
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (i > 0) out += ',';
    AppendOp(out, ops[i]);
  }
  out += "]}";
  return out;
}
