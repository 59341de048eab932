// wsprintf: the platform's own small printf, with 16-bit %d and %u unless
// the l prefix asks for 32 bits, and at most 1024 characters of output.
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "win16/kernel/kernel.h"

namespace {

// The closing zero is not counted, so a caller's buffer needs up to 1025 bytes.
constexpr size_t OutputLimit = 1024;

// Characters past the limit are dropped silently, which keeps length_ at 1024 or less and leaves
// Finish a place for the zero.
class Output {
public:
    explicit Output(char* buffer) : buffer_(buffer) {}
    void Put(char c) {
        if (length_ < OutputLimit) buffer_[length_++] = c;
    }
    // A count of zero or less puts nothing; PutPadded relies on this when the text is wider than
    // its field.
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
    int16_t Finish() {
        buffer_[length_] = '\0';
        return static_cast<int16_t>(length_);
    }

private:
    char* buffer_;
    size_t length_ = 0;
};

struct Conversion {
    bool left = false;
    bool zero = false;
    bool alternate = false;
    int width = 0;
    // -1 means that no precision was given, which differs from a precision of 0.
    int precision = -1;
    bool wide = false;  // the l prefix: a 32-bit argument
};

// Zeros go between prefix and body, spaces outside both: -42 prints as "-0042" for %05d and as "
// -42" for %5d. The '-' flag overrides '0'.
void PutPadded(Output& out, const Conversion& conversion, const char* prefix, const char* body, size_t length) {
    size_t prefixLength = std::strlen(prefix);
    int pad = conversion.width - static_cast<int>(prefixLength + length);
    if (!conversion.left && !conversion.zero) out.Repeat(' ', pad);
    for (const char* p = prefix; *p; ++p) out.Put(*p);
    if (!conversion.left && conversion.zero) out.Repeat('0', pad);
    for (size_t i = 0; i < length; ++i) out.Put(body[i]);
    if (conversion.left) out.Repeat(' ', pad);
}

void PutNumber(Output& out, const Conversion& conversion, uint32_t magnitude, bool negative, unsigned base, bool upper) {
    const char* digitSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[40];
    size_t count = 0;
    // Digits come out lowest first and are turned round below. The body runs at least once, so 0
    // prints as "0".
    do {
        digits[count++] = digitSet[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    // The zeros are added at the high end, still in reversed order: 7 with %.3d becomes "007". The
    // array size caps them at 40 digits.
    while (conversion.precision > 0 && count < static_cast<size_t>(conversion.precision) && count < sizeof digits) {
        digits[count++] = '0';
    }
    char body[40];
    for (size_t i = 0; i < count; ++i) body[i] = digits[count - 1 - i];
    const char* prefix = negative ? "-" : (conversion.alternate && base == 16) ? (upper ? "0X" : "0x") : "";
    PutPadded(out, conversion, prefix, body, count);
}

// Returns the position of the conversion letter, or of the closing zero if the format ends early.
// For "%-08lX" it sets left, zero, width 8 and wide, and returns the 'X'.
const char* ReadConversion(const char* p, Conversion* conversion) {
    for (;; ++p) {
        if (*p == '-') conversion->left = true;
        else if (*p == '0') conversion->zero = true;
        else if (*p == '#') conversion->alternate = true;
        else break;
    }
    // Once the width has reached 1000, a further digit sets it to 1000, so a long run of digits
    // cannot overflow the int.
    for (; *p >= '0' && *p <= '9'; ++p) conversion->width = conversion->width < 1000 ? conversion->width * 10 + (*p - '0') : 1000;
    if (*p == '.') {
        // A '.' without digits means precision 0, so "%.s" prints nothing.
        conversion->precision = 0;
        for (++p; *p >= '0' && *p <= '9'; ++p) {
            conversion->precision = conversion->precision < 1000 ? conversion->precision * 10 + (*p - '0') : 1000;
        }
    }
    if (*p == 'l' || *p == 'L') {
        conversion->wide = true;
        ++p;
    } else if (*p == 'h') {
        // The h prefix is only skipped, as 16 bits is already the default.
        ++p;
    }
    return p;
}

}  // namespace

int16_t wsprintf(LPSTR buffer, LPCSTR format, ...) {
    if (buffer == nullptr) return 0;
    Output out(buffer);
    if (format == nullptr) return out.Finish();
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.Put(*p);
            continue;
        }
        Conversion conversion;
        p = ReadConversion(p + 1, &conversion);
        // Stops on a format that ends inside a conversion, as the loop's ++p would step past the
        // closing zero.
        if (*p == '\0') break;
        switch (*p) {
        case 'd':
        case 'i': {
            // Without l the argument arrives as an int and is cut to 16 bits: 40000 prints as
            // -25536.
            int32_t value = conversion.wide ? va_arg(args, int32_t) : static_cast<int16_t>(va_arg(args, int));
            // Negated as unsigned, because -2147483648 has no positive int32_t.
            uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
            PutNumber(out, conversion, magnitude, value < 0, 10, false);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            // The cut to 16 bits is unsigned here, so -1 prints as 65535 with %u and ffff with %x.
            uint32_t value = conversion.wide ? va_arg(args, uint32_t) : static_cast<uint16_t>(va_arg(args, int));
            PutNumber(out, conversion, value, false, *p == 'u' ? 10 : 16, *p == 'X');
            break;
        }
        case 'c': {
            char c = static_cast<char>(va_arg(args, int));
            PutPadded(out, conversion, "", &c, 1);
            break;
        }
        case 's': {
            const char* text = va_arg(args, const char*);
            if (text == nullptr) text = "(null)";
            // With a precision the text may be an array without a zero:
            // nothing past the precision is read.
            size_t limit = conversion.precision >= 0 ? static_cast<size_t>(conversion.precision) : SIZE_MAX;
            size_t length = 0;
            while (length < limit && text[length] != '\0') ++length;
            PutPadded(out, conversion, "", text, length);
            break;
        }
        // No argument is taken here, and any width or precision is ignored.
        default:
            // "%%" and anything unknown print the character itself.
            out.Put(*p);
            break;
        }
    }
    va_end(args);
    return out.Finish();
}
