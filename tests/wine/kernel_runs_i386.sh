#!/usr/bin/env bash
# Exits 0 when this machine's kernel runs 32-bit x86 programs, which wine32 needs; some kernels
# are built or booted without them. It runs the smallest such program, which only exits with 42;
# it needs no 32-bit library, so the answer is known before anything 32-bit is installed.
set -u
program=$(mktemp)
trap 'rm -f "$program"' EXIT
{
  # ELF header: 32-bit, little-endian, an executable for i386, entry 0x08048054, one program header.
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'
  printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00'
  printf '\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00'
  # One loadable segment, read and execute: the whole 96-byte file at 0x08048000.
  printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08'
  printf '\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00'
  # mov eax, 1 (exit); mov ebx, 42; int 0x80
  printf '\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80'
} >"$program"
chmod +x "$program"
"$program" 2>/dev/null
[ $? -eq 42 ]
