-- Shared by the wrk scripts: counts replies whose result code is not 200 (the protocol answers
-- HTTP 200 with the result in the body) and prints one result line with rate and latencies.
-- The script that loads this sets `rate_name` (e.g. "rps" or "claims_per_s").
local threads = {}
function setup(thread)
  table.insert(threads, thread)
end

function init()
  refused = 0
end

function response(status, headers, body)
  if status ~= 200 or not string.find(body, '"code":200,', 1, true) then
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do total = total + thread:get("refused") end
  io.write(string.format("result: requests=%d seconds=%.1f %s=%.1f p50=%.2fms p90=%.2fms p99=%.2fms " ..
                         "max=%.2fms socket_errors=%d non200_replies=%d\n",
                         summary.requests, summary.duration / 1e6, rate_name,
                         summary.requests / (summary.duration / 1e6),
                         latency:percentile(50) / 1000, latency:percentile(90) / 1000,
                         latency:percentile(99) / 1000, latency.max / 1000,
                         summary.errors.connect + summary.errors.read + summary.errors.write +
                         summary.errors.timeout, summary.errors.status + total))
end
